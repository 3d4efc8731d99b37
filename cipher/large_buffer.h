// A buffer for a whole file, taken straight from the system: it is not cleared first (only the
// pages actually written are ever touched), and on Linux it asks for huge pages, which spares
// tens of thousands of page faults for a file of tens of megabytes.
#pragma once

#include <cstddef>

namespace kestrom::cipher {

class LargeBuffer {
  public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t size);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    char* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
};

}  // namespace kestrom::cipher
