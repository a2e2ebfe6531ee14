/*
 * Keeps the current application pointer and the GL context attributes in file-level variables
 * behind static accessors.
 */
#include "engine/director/Application.h"

namespace mv {
namespace {
Application* g_application = nullptr;
GLContextAttributes g_contextAttributes;
}  // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // Destroying an older instance must not unregister a newer one.
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

void Application::setGLContextAttrs(const GLContextAttributes& attributes) {
    g_contextAttributes = attributes;
}

GLContextAttributes Application::getGLContextAttrs() {
    return g_contextAttributes;
}

}  // namespace mv
