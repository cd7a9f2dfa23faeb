#pragma once
// A fixed-capacity FIFO of keys. Not synchronised: the runtime guards it with its input lock.
#include <array>
#include <cstddef>

namespace dk::screen {

enum class WhenFull { drop_newest, drop_oldest };

template <typename T, std::size_t Capacity, WhenFull Policy>
class KeyQueue {
public:
    void push(const T& value) {
        if (size_ == Capacity) {
            if constexpr (Policy == WhenFull::drop_newest) return;
            pop();
        }
        items_[(head_ + size_) % Capacity] = value;
        ++size_;
    }
    T pop() {
        T value = items_[head_];
        head_ = (head_ + 1) % Capacity;
        --size_;
        return value;
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    std::array<T, Capacity> items_{};
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace dk::screen
