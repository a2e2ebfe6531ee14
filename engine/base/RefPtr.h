/*
 * Shares ownership through the pointee's own retain() and release(), which T must supply.
 * Construction from a raw pointer or a copy retains, a move takes the pointer over without
 * touching the count, and assignment builds a temporary and swaps it in.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace mv {

// Holds one reference to a Ref-counted object for as long as the holder lives.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_ptr(object) {
        if (m_ptr)
            m_ptr->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        // The new object is retained before the old one is released, so self-assignment cannot
        // drop the last reference.
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    void reset() {
        // The member is already null when release() runs, so a destructor that reaches this holder
        // again finds it empty.
        if (T* old = std::exchange(m_ptr, nullptr))
            old->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const RefPtr& other) const = default;
    bool operator==(const T* other) const { return m_ptr == other; }

private:
    T* m_ptr = nullptr;
};

}  // namespace mv
