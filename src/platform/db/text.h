#pragma once
// A text cell's bytes in 16 bytes: up to 15 of them in place, longer ones on the heap. A row holds many
// cells, so a cell's size is what a read of many rows writes and walks.
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pelt::db {

class Text {
public:
    Text() = default;
    Text(std::string_view text) { init(text); }               // NOLINT(google-explicit-constructor)
    Text(const std::string& text) { init(text); }             // NOLINT(google-explicit-constructor)
    Text(const char* text) { init(std::string_view(text)); }  // NOLINT(google-explicit-constructor)
    Text(const Text& other) { init(other.view()); }
    Text(Text&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kLast] = 0;
    }
    Text& operator=(const Text& other) {
        if (this != &other) {
            Text copy(other);
            swap(copy);
        }
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        Text taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~Text() {
        if (onHeap()) delete[] heapData();
    }

    std::string_view view() const {
        if (onHeap()) return {heapData(), heapSize()};
        return {bytes_, static_cast<std::size_t>(bytes_[kLast])};
    }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return onHeap() ? heapSize() : static_cast<std::size_t>(bytes_[kLast]); }
    bool empty() const { return size() == 0; }

    void swap(Text& other) noexcept {
        char kept[sizeof bytes_];
        std::memcpy(kept, bytes_, sizeof bytes_);
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        std::memcpy(other.bytes_, kept, sizeof bytes_);
    }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) { return a.view() == b; }
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) { return a.view() <=> b.view(); }

private:
    static constexpr std::size_t kLast = 15;  // the in-place length, or kHeap
    static constexpr char kHeap = '\x7f';     // above any in-place length

    bool onHeap() const { return bytes_[kLast] == kHeap; }
    char* heapData() const {
        char* data = nullptr;
        std::memcpy(&data, bytes_, sizeof data);
        return data;
    }
    std::size_t heapSize() const {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
        return size;
    }
    void init(std::string_view text);  // into the blank bytes of a new text

    alignas(char*) char bytes_[16] = {};
};

}  // namespace pelt::db
