// The staged reveal with the program's own pause, not one the test supplies: the motion stops,
// then the annotations appear one by one, 500 ms apart, the first about 500 ms and the last
// about 2000 ms after the motion stopped. On the backend's clock: on the fake backend each pause
// moves it by exactly its length; on a real one only the lower bounds are strict, and the upper
// ones leave room for a slow machine.
#include "FormFixture.h"

#include "Buttons.h"
#include "PictureElement.h"

namespace {

void annotationsHalfASecondApart()
{
    FormFixture f(std::nullopt);
    TmainForm& form = *f.form;
    const std::array<PictureElement*, 4> steps{form.Img_v1s1, form.Img_v1s2, form.Img_v1s,
                                               form.Img_form1};
    std::chrono::milliseconds stopped{};
    const auto elapsed = [&] { return (backendClock() - stopped).count(); };
    std::vector<long long> shownAt;
    f.duringPause = [&](int pause) {
        // Pause n starts once step n - 1 is shown and before step n is.
        for (int i = 0; i < 4; ++i)
            CHECK_EQUAL(steps[i]->visible(), i < pause - 1);
        if (pause > 1)
            shownAt.push_back(elapsed());
    };
    form.SB_pusk1->click();
    for (int k = 0; k < 240; ++k)
        FormFixture::tick(form.Timer1);
    stopped = backendClock();
    FormFixture::tick(form.Timer1);
    shownAt.push_back(elapsed());

    CHECK_EQUAL(shownAt.size(), size_t(4));
    for (PictureElement* step : steps)
        CHECK(step->visible());
    const long long first = shownAt.front();
    const long long last = shownAt.back();
    CHECK_MESSAGE(first >= 500 && first < 1000, std::to_string(first));
    CHECK_MESSAGE(last >= 2000 && last < 3000, std::to_string(last));
    for (size_t i = 1; i < shownAt.size(); ++i)
        CHECK(shownAt[i] - shownAt[i - 1] >= 500);
}

} // namespace

int main(int argc, char** argv)
{
    return WindowTests("tst_reveal_timing")
        .add("annotationsHalfASecondApart", annotationsHalfASecondApart)
        .run(argc, argv);
}
