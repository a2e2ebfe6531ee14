#pragma once

#include <jni.h>

// The native library's initialisation entry: the host activity calls it once, on the thread that
// will run the game's frames, before the engine creates its view. It makes that thread the main
// thread, writes one debug line to the device log and creates the application object, which lives
// until the process ends.
extern "C" JNIEXPORT void marloven_app_init(JNIEnv* env);
