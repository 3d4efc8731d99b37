// Checks, part by part, that the other tool would give the original first line back.

#include "cipher/read_back.h"

#include <algorithm>
#include <cstring>

#include "cipher/shift_block.h"

namespace kestrom::cipher {
namespace {

// Bytes of a new part joined to the held ones: enough to read well past the join.
constexpr std::size_t kJoin = 4 * kBlockSize;

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

ReadBackCheck::ReadBackCheck(std::string_view original, Direction d)
    : original_(original), direction_(d) {}

std::size_t ReadBackCheck::readBack(const unsigned char* s, std::size_t n, bool last) {
    const Direction back = opposite(direction_);
    const unsigned char* want = bytes(original_);
    const std::size_t m = original_.size();
    std::size_t q = 0;
    for (;;) {
        if (n - q > kBlockSize && m - p_ >= kBlockSize) {
            unsigned char restored[kBlockSize];
            const std::size_t done = shiftBlock(s + q, restored, back);
            if (done != 0 && std::memcmp(restored, want + p_, done) == 0) {
                q += done;
                p_ += done;
                continue;
            }
        }
        // Character by character to the end of this stretch, then try a whole block again.
        const std::size_t stretchEnd = q + kBlockSize;
        while (q < stretchEnd) {
            if (q == n || (!last && n - q < 2)) return q;  // a pair may go on in the next part
            const Character c = readCharacter(s + q, n - q);
            const auto code = shiftCode(c.code, back);
            unsigned char one[2];
            const std::size_t width = code ? writeCode(*code, one) : 0;
            if (!code || m - p_ < width || want[p_] != one[0] ||
                (width == 2 && want[p_ + 1] != one[1])) {
                failedAt_ = base_ + q;
                return q;
            }
            q += c.width;
            p_ += width;
        }
    }
}

void ReadBackCheck::consume(std::string_view part, bool last) {
    // Bytes held from the parts before come first: move bytes of this part over to them, a few
    // at a time, until reading back gets past the join.
    while (!held_.empty() && !failedAt_) {
        const std::size_t moved = std::min(part.size(), kJoin);
        const std::size_t heldBefore = held_.size();
        held_.append(part.substr(0, moved));
        part.remove_prefix(moved);
        const std::size_t used = readBack(bytes(held_), held_.size(), last && part.empty());
        base_ += used;
        if (used >= heldBefore) {
            // Past the join: the bytes not yet read are this part's own; read them from there.
            const std::size_t unread = held_.size() - used;
            part = std::string_view(part.data() - unread, part.size() + unread);
            held_.clear();
        } else {
            held_.erase(0, used);
            if (part.empty()) return;  // all of it is held until more comes
        }
    }
    if (failedAt_) return;
    const std::size_t used = readBack(bytes(part), part.size(), last);
    base_ += used;
    held_.assign(part.substr(used));
}

bool ReadBackCheck::take(std::string_view part) {
    if (failedAt_ || ended_) return !failedAt_;
    // The other tool stops reading at the first carriage return.
    const std::string_view line = firstLine(part);
    ended_ = line.size() < part.size();
    consume(line, ended_);
    return !failedAt_;
}

std::optional<Fault> ReadBackCheck::finish() {
    if (!failedAt_ && !ended_) consume({}, true);
    if (!failedAt_ && p_ != original_.size()) failedAt_ = base_;
    if (!failedAt_) return std::nullopt;
    return faultProducing(original_, direction_, *failedAt_);
}

std::optional<Fault> findIrreversible(std::string_view original, std::string_view shifted,
                                      Direction d) {
    ReadBackCheck check(original, d);
    check.take(shifted);
    return check.finish();
}

}  // namespace kestrom::cipher
