#pragma once

#include <vector>

namespace mv {

class Ref;

// Objects handed over by Ref::autorelease() wait here until drain(), which the director calls at
// the end of every frame. Pools nest: a pool made on the stack becomes the current one until it
// goes away, which lets a test or a loader scope its temporaries.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

    // The innermost pool; a process-wide one exists from the first use on.
    static AutoreleasePool& current();

private:
    std::vector<Ref*> m_objects;
    AutoreleasePool* m_outer = nullptr;
};

}  // namespace mv
