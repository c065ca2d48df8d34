#pragma once
// StreamAllocator: the allocator of the mesh streams, which leaves the elements a resize adds
// unwritten, so that a builder that grows a stream and then writes every new element pays for
// the writes only.

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace voxisle {

template <class T>
class StreamAllocator : public std::allocator<T> {
public:
    template <class U>
    struct rebind {
        using other = StreamAllocator<U>;
    };

    StreamAllocator() = default;
    template <class U>
    StreamAllocator(const StreamAllocator<U>&) noexcept {}  // as std::allocator converts

    // Default construction default-initialises: an element whose type sets nothing is left
    // unwritten. Any other construction is std::allocator's.
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A stream of mesh data: a vector whose resize leaves its new trivial elements unwritten.
template <class T>
using MeshStream = std::vector<T, StreamAllocator<T>>;

}  // namespace voxisle
