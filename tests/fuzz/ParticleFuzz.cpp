// A particle list's property list: read, then the emitter run for a second of frames.
#include "FuzzSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    // Seeded once per process, so the same inputs in the same order draw the same random numbers.
    mv::ParticleSystem::seedRandom(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const mv::PlistValue list = mv::PropertyList::parse(fuzz::text(data, size), "particle/fuzz.plist");
    mv::RefPtr<mv::ParticleSystem> emitter(mv::ParticleSystem::createWithTotalParticles(1));
    if (emitter && emitter->initWithDictionary(list, "particle/")) {
        for (int frame = 0; frame < 30; ++frame)
            emitter->update(1.0f / 30);
    }
    // The reference is given up before the drain; while it is held, draining the pool cannot free
    // the emitter.
    emitter = nullptr;
    fuzz::drainAutoreleased();
    return 0;
}
