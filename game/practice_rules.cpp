// The recursion's next move found from the top call down, random positions drawn evenly, and
// prepared moments read and checked.

#include "practice_rules.h"

#include <algorithm>

#include "call_picture.h"
#include "logs.h"

namespace kestrom {

RecursionMove recursionMove(int discs, long k) {
    RecursionMove move;
    int n = discs, from = 1, via = 2, to = 3;
    while (true) {
        // The first 2^(n-1) - 1 moves of tolvar(n,from,via,to) are its step ①, the next moves
        // disc n (step ②), the rest are its step ③.
        // A call of one disc has one step, its move.
        const long half = 1L << (n - 1);
        const int step = n == 1 ? 1 : k < half ? 1 : k == half ? 2 : 3;
        if (n > 1 || discs == 1) {
            move.n = to16(n);
            move.callFrom = to16(from);
            move.callVia = to16(via);
            move.callTo = to16(to);
            move.step = step;
        }
        if (step == 2 || n == 1) {
            move.disc = to16(n);
            move.from = to16(from);
            move.to = to16(to);
            return move;
        }
        if (step == 1) {
            std::swap(via, to);
        } else {
            k -= half;
            std::swap(from, via);
        }
        --n;
    }
}

std::string whyThisMove(const Words& words, const RecursionMove& move) {
    const std::string call = fill(words.callName, {decimal(move.n), decimal(move.callFrom),
                                                   decimal(move.callVia), decimal(move.callTo)});
    return fill(words.whyThisMove,
                {call, stepSign(move.step),
                 callStepText(words, move.n, move.callFrom, move.callVia, move.callTo, move.step)});
}

namespace {

// A whole number below `bound`, every one equally likely: words of `random` that would favour
// the low numbers are drawn again.
std::uint32_t evenlyBelow(std::uint32_t bound, std::mt19937& random) {
    const std::uint32_t unbiased = std::uint32_t(0xFFFFFFFFu / bound * bound);
    std::uint32_t word;
    do word = std::uint32_t(random());
    while (word >= unbiased);
    return word % bound;
}

}  // namespace

std::vector<Int16> randomPosition(int discs, std::mt19937& random,
                                  std::span<const Int16> previous) {
    std::uint32_t positions = 1;
    for (int d = 0; d < discs; ++d) positions *= 3;
    // Position number r names peg 1 + digit d of r in base 3 for disc d + 1; the last number,
    // every digit 2, is the solved board and is never drawn.
    const std::uint32_t unsolved = positions - 1;
    std::vector<Int16> pegs(static_cast<std::size_t>(discs));
    do {
        std::uint32_t r = evenlyBelow(unsolved, random);
        for (Int16& peg : pegs) {
            peg = to16(1 + r % 3);
            r /= 3;
        }
    } while (unsolved > 1 &&
             std::equal(pegs.begin(), pegs.end(), previous.begin(), previous.end()));
    return pegs;
}

PreparedMoment readPreparedMoment(std::span<const std::pair<std::string, std::string>> fields,
                                  const Words& words) {
    PreparedMoment moment;
    const std::string *discs = nullptr, *position = nullptr, *practice = nullptr;
    auto refuse = [&](const std::string& why) {
        moment = PreparedMoment{};
        moment.error = why;
        return moment;
    };
    for (const auto& [name, value] : fields) {
        const std::string** slot = name == "discs"      ? &discs
                                   : name == "position" ? &position
                                   : name == "practice" ? &practice
                                                        : nullptr;
        if (slot == nullptr || *slot != nullptr) return refuse(words.unknownField);
        *slot = &value;
    }
    if (fields.empty()) return moment;
    if (discs == nullptr || discs->empty() || discs->size() > 2 ||
        !std::all_of(discs->begin(), discs->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return refuse(words.badDiscCount);
    const int count = std::stoi(*discs);
    if (count < 1 || count > kMaxDiscs) return refuse(words.badDiscCount);
    if (position && practice) return refuse(words.positionAndFollow);
    moment.discs = to16(count);
    moment.kind = PreparedMoment::Kind::Game;
    if (practice) {
        if (*practice != "follow") return refuse(words.unknownPractice);
        moment.kind = PreparedMoment::Kind::Follow;
    }
    if (position) {
        if (!std::all_of(position->begin(), position->end(),
                         [](char c) { return c >= '1' && c <= '3'; }))
            return refuse(words.badPeg);
        if (int(position->size()) != count) return refuse(words.badPositionLength);
        if (std::all_of(position->begin(), position->end(), [](char c) { return c == '3'; }))
            return refuse(words.solvedPosition);
        moment.kind = PreparedMoment::Kind::Position;
        for (char c : *position) moment.pegOfDisc.push_back(to16(c - '0'));
    }
    return moment;
}

std::vector<std::pair<std::string, std::string>> addressFields(std::string_view fragment) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view field = fragment.substr(0, end);
        const std::size_t equals = std::min(field.find('='), field.size());
        if (!field.empty())  // "&&" and a trailing "&", as links are often written, give none
            fields.emplace_back(std::string(field.substr(0, equals)),
                                std::string(field.substr(std::min(equals + 1, field.size()))));
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
    }
    return fields;
}

std::vector<std::pair<std::string, std::string>> commandLineFields(
    std::span<const std::string> arguments) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0 || argument.size() == 2 || i + 1 == arguments.size()) {
            fields.emplace_back(argument, std::string());  // not a "--name value" pair
            continue;
        }
        fields.emplace_back(argument.substr(2), arguments[++i]);
    }
    return fields;
}

}  // namespace kestrom
