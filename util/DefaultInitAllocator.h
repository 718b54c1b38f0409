#pragma once
// An allocator whose containers default-initialise the elements they add
// without a value: resize() on a vector of integers then leaves the new
// elements unwritten instead of zeroing them. For buffers that are sized
// to an upper bound and then filled, where zeroing would cost as much as
// the filling itself.

#include <memory>
#include <new>
#include <utility>

template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() noexcept = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>& other) noexcept : std::allocator<T>(other)
    {
    }

    template <typename U>
    void construct(U* place) noexcept(noexcept(::new (static_cast<void*>(place)) U))
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};
