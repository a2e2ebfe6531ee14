/*
 * Hands two reports from the host to the notification centre, putting each post and its log line
 * into one task for the main thread.
 */
#include "SDK/QelHostCallback.h"

#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/MainThread.h"

void QelHostCallback::finishgift(int amount) {
    // The amount is captured by value because the task can run after this call has returned.
    mv::MainThread::run([amount] {
        mv::NotificationCenter::getInstance().postNotification("ENotify_OfferWall_Reward",
                                                               mv::Integer::create(amount));
        mv::logDebug("*******finishgift******");
    });
}

void QelHostCallback::finishWatchView() {
    mv::MainThread::run([] {
        mv::NotificationCenter::getInstance().postNotification("ENotify_Finish_WatchVideo");
        mv::logDebug("*******finishWatchView******");
    });
}
