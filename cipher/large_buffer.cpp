// Large output buffers from anonymous mappings, with huge pages where Linux offers them.

#include "cipher/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define KESTROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROM_ASAN 1
#endif
#endif
#if defined(KESTROM_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace kestrom::cipher {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Under AddressSanitizer the mapping's bytes outside the buffer are marked unusable, so that a
// read past either end is reported as it would be for memory from the heap.
void fence(void* mapping, std::size_t mappingSize, char* data, std::size_t size, bool on) {
#if defined(KESTROM_ASAN)
    constexpr std::size_t kPage = 4096;  // the mapping reaches to the end of its last page
    char* start = static_cast<char*>(mapping);
    char* end = start + ((mappingSize + kPage - 1) & ~(kPage - 1));
    if (on) {
        ASAN_POISON_MEMORY_REGION(start, std::size_t(data - start));
        ASAN_POISON_MEMORY_REGION(data + size, std::size_t(end - (data + size)));
    } else {
        ASAN_UNPOISON_MEMORY_REGION(start, std::size_t(end - start));
    }
#else
    (void)mapping, (void)mappingSize, (void)data, (void)size, (void)on;
#endif
}

}  // namespace

LargeBuffer::LargeBuffer(std::size_t size) : size_(size) {
    if (size == 0) return;
    // Room to start on a huge-page boundary, so that whole huge pages fit inside.
    mappingSize_ = size >= kHugePage ? size + kHugePage : size;
    mapping_ =
        ::mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::bad_alloc();
    }
    auto start = reinterpret_cast<std::uintptr_t>(mapping_);
    if (size >= kHugePage) {
        start = (start + kHugePage - 1) & ~(kHugePage - 1);
#ifdef MADV_HUGEPAGE
        ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);  // a hint; fine if refused
#endif
    }
    data_ = reinterpret_cast<char*>(start);
    fence(mapping_, mappingSize_, data_, size_, true);
}

LargeBuffer::~LargeBuffer() {
    release();
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mappingSize_(std::exchange(other.mappingSize_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mappingSize_ = std::exchange(other.mappingSize_, 0);
    }
    return *this;
}

void LargeBuffer::release() {
    if (mapping_ != nullptr) {
        fence(mapping_, mappingSize_, data_, size_, false);
        ::munmap(mapping_, mappingSize_);
    }
    mapping_ = nullptr;
    data_ = nullptr;
    size_ = 0;
}

}  // namespace kestrom::cipher
