#pragma once

namespace mv {

// Intrusive reference count. A new object holds one reference owned by its creator; autorelease()
// hands that reference to the current pool, which drops it at the end of the frame. Destruction is
// synchronous at the last release.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_referenceCount = 1;
};

}  // namespace mv
