// The interactive stand: the bird's and the car's endless loops, the loop going on unseen,
// Timer3 re-enabled without restarting its period, and the stand's sprites animating from
// creation at their frame durations, with no step made up after a blocked thread.
#include "FormFixture.h"

#include "Buttons.h"
#include "Panel.h"
#include "Sprite.h"

namespace {

void birdLoop()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(form.Rx_pt->left(), 1120);
    CHECK_EQUAL(form.Rx_pt->top(), 80);
    std::vector<int> crossingEnds;
    for (int k = 1; k <= 3 * 1119; ++k) {
        FormFixture::tick(form.Timer3);
        const int left = form.Rx_pt->left();
        CHECK_MESSAGE(left >= 2 && left <= 1120, std::to_string(left));
        if (left == 1120)
            crossingEnds.push_back(k);
        if (k == 1118)
            CHECK_EQUAL(left, 2);
    }
    CHECK_EQUAL(crossingEnds, (std::vector<int>{1119, 2238, 3357}));
    CHECK_EQUAL(form.Rx_pt->top(), 80);
}

void carLoop()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(form.Rx_a->left(), -4);
    std::vector<int> jumps;
    for (int k = 1; k <= 566 + 3 * 579; ++k) {
        FormFixture::tick(form.Timer3);
        const int left = form.Rx_a->left();
        CHECK_MESSAGE(left % 2 == 0 && left >= -30 && left <= 1126, std::to_string(left));
        if (left == -30)
            jumps.push_back(k);
    }
    CHECK_EQUAL(jumps, (std::vector<int>{566, 566 + 579, 566 + 2 * 579, 566 + 3 * 579}));
    CHECK_EQUAL(form.Rx_a->top(), 328);
}

void loopGoesOnWhileAnotherPanelIsShown()
{
    FormFixture f;
    TmainForm& form = *f.form;
    form.Btn_protiv->click();
    CHECK_EQUAL(form.GB3->width(), 0);
    for (int k = 0; k < 300; ++k)
        FormFixture::tick(form.Timer3);
    form.Btn_close->click();
    CHECK_EQUAL(form.Rx_pt->left(), 1120 - 300);
    CHECK_EQUAL(form.Rx_a->left(), -4 + 600);
}

void exitButtonDoesNotRestartThePeriod()
{
    // Switching to a scene and back every few milliseconds enables Timer3 again each time. Were
    // its 10 ms period restarted, it would never tick; it must go on ticking at its own pace.
    FormFixture f;
    TmainForm& form = *f.form;
    const int birdBefore = form.Rx_pt->left();
    const std::chrono::milliseconds start = backendClock();
    while (backendClock() - start < std::chrono::milliseconds(400)) {
        form.Btn_v_odnom->click();
        form.Btn_close->click();
        Application::blockingPause(std::chrono::milliseconds(3));
    }
    CHECK(form.Timer3->enabled());
    const int ticks = birdBefore - form.Rx_pt->left();
    CHECK_MESSAGE(ticks >= 10, std::to_string(ticks) + " ticks in 400 ms");
}

void spritesAnimateFromCreation()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(form.Rx_a->frameCount(), 6);
    CHECK_EQUAL(form.Rx_pt->frameCount(), 10);
    CHECK_EQUAL(form.Rx_a->frameIndex(), 0);
    CHECK_EQUAL(form.Rx_pt->frameIndex(), 0);
    CHECK(form.Rx_a->animate() && form.Rx_pt->animate());
    for (Sprite* still : {form.RxGIF1, form.Rx_robot, form.Rx_plot}) {
        CHECK(!still->animate());
        CHECK_EQUAL(still->frameIndex(), 0);
    }

    const std::chrono::milliseconds start = backendClock();
    CHECK(waitFor([&] { return form.Rx_a->frameIndex() == 1; }, std::chrono::milliseconds(2000)));
    const long long firstStep = (backendClock() - start).count();
    CHECK(waitFor([&] { return form.Rx_a->frameIndex() == 5; }, std::chrono::milliseconds(3000)));
    const long long fifthStep = (backendClock() - start).count();
    // 100 ms a frame: never faster, whatever the machine.
    CHECK_MESSAGE(firstStep >= 90, std::to_string(firstStep));
    CHECK_MESSAGE(fifthStep >= 490, std::to_string(fifthStep));
    CHECK(waitFor([&] { return form.Rx_a->frameIndex() == 0; }, std::chrono::milliseconds(2000)));
}

void stepDueDuringAPauseIsMadeOnce()
{
    FormFixture f;
    TmainForm& form = *f.form;
    CHECK_EQUAL(form.Rx_pt->frameCount(), 10);
    CHECK(waitFor([&] { return form.Rx_pt->frameIndex() == 2; }, std::chrono::milliseconds(2000)));
    // Several frame durations pass with the thread blocked, as in a reveal's pause.
    Application::blockingPause(std::chrono::milliseconds(450));
    Application::instance()->processMessages();
    CHECK_EQUAL(form.Rx_pt->frameIndex(), 3);
    // The next step comes a full duration later, not at once.
    const std::chrono::milliseconds blockedUntil = backendClock();
    CHECK(waitFor([&] { return form.Rx_pt->frameIndex() == 4; }, std::chrono::milliseconds(2000)));
    const long long nextStep = (backendClock() - blockedUntil).count();
    CHECK_MESSAGE(nextStep >= 80, std::to_string(nextStep));
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_stand")
        .add("birdLoop", birdLoop)
        .add("carLoop", carLoop)
        .add("loopGoesOnWhileAnotherPanelIsShown", loopGoesOnWhileAnotherPanelIsShown)
        .add("exitButtonDoesNotRestartThePeriod", exitButtonDoesNotRestartThePeriod)
        .add("spritesAnimateFromCreation", spritesAnimateFromCreation)
        .add("stepDueDuringAPauseIsMadeOnce", stepDueDuringAPauseIsMadeOnce)
        .run(argc, argv);
}
