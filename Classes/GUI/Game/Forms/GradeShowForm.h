#pragma once

#include <functional>

#include "GUI/Form.h"

namespace mv {
class LoadingBar;
}

// The star grade of a finished order (window 47, "ui/UI_Grade.csb"), shown by the hall over the
// running scene when the till reports the order done. It shows the customer, what the customer
// wished for beside what was made, a praise line and confetti, and fills one to three stars along a
// bar: the made model and icing are each scored against the wish (3 above, 2 equal, 1 below), a
// total of 4 or more gives three stars, 3 two, 2 one. Once the last star shows, a tap closes it and
// the hall's continuation runs, once.
class GradeShowForm : public Form {
public:
    using Continuation = std::function<void()>;

    // Null (logged) when the order has no customer or the layout cannot be built.
    static GradeShowForm* createInst();
    ~GradeShowForm() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual Continuation getCallback() const { return m_continuation; }
    virtual void setCallback(Continuation continuation) { m_continuation = std::move(continuation); }

    int getStars() const { return m_stars; }
    int getMessageId() const { return m_messageId; }
    bool isFinished() const { return m_finished; }

    // Stars (1 to 3) and the praise message (14 to 16) of a made model and colour against the wish
    // (the order's score, Entity/OrderScore.h).
    static void grade(int madeModel, int madeColour, int wishedModel, int wishedColour, int& stars,
                      int& messageId);

protected:
    GradeShowForm();

private:
    bool createUI();
    void loadingStar();
    void showStar();
    void onMarkerArrived(int star);
    void loadSchedule(float dt);
    void close(mv::Widget* touched);

    Continuation m_continuation;
    mv::Node* m_root = nullptr;
    mv::Widget* m_flyingStar = nullptr;
    mv::Widget* m_marker = nullptr;
    mv::LoadingBar* m_bar = nullptr;
    mv::Widget* m_closeButton = nullptr;
    mv::Widget* m_panel = nullptr;
    mv::Vec2 m_flyingStarHome;
    int m_currentStar = 1;
    int m_stars = 1;
    int m_messageId = 14;
    bool m_finished = false;
    bool m_continued = false;
};
