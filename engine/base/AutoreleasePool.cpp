#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace mv {
namespace {
AutoreleasePool* g_innermost = nullptr;
}

AutoreleasePool::AutoreleasePool() : m_outer(g_innermost) {
    g_innermost = this;
}

AutoreleasePool::~AutoreleasePool() {
    drain();
    g_innermost = m_outer;
}

void AutoreleasePool::add(Ref* object) {
    m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: keep going until empty.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(m_objects);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

AutoreleasePool& AutoreleasePool::current() {
    if (!g_innermost) {
        // Never destroyed: objects released at exit (the director's scenes) still find a pool.
        static AutoreleasePool* processPool = new AutoreleasePool();  // registers itself as innermost
        (void)processPool;
    }
    return *g_innermost;
}

}  // namespace mv
