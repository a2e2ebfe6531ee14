/*
 * Keeps one slot per window id and checks the id before each access, so registering, finding and
 * clearing never index outside the table.
 */
#include "GUI/UIManager.h"

#include "engine/base/Log.h"

namespace {

bool usableId(WINDOW_ID id, const char* operation) {
    if (isValidWindowId(id))
        return true;
    // -1 is a legitimate "no window" and passes quietly; 53 or -2 is refused too, but leaves a log
    // line.
    if (id != WINDOW_NONE)
        mv::logWarn("UIManager::%s: window id %d is outside 0 to %d; ignored", operation, id,
                    kWindowIdCount - 1);
    return false;
}

}  // namespace

void UIManager::createForm(WINDOW_ID id, Form* form) {
    if (usableId(id, "createForm"))
        m_forms[static_cast<size_t>(id)] = form;
}

Form* UIManager::findForm(WINDOW_ID id) const {
    if (!usableId(id, "findForm"))
        return nullptr;
    return m_forms[static_cast<size_t>(id)];
}

void UIManager::releaseForm(WINDOW_ID id, const Form* form) {
    if (!usableId(id, "releaseForm"))
        return;
    Form*& entry = m_forms[static_cast<size_t>(id)];
    if (form == nullptr || entry == form)
        entry = nullptr;
}
