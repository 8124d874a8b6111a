// The four scenes in the order of their panels GB0 to GB3: the three demonstrations, then the
// interactive stand, the home scene, whose button is the exit button in its back-to-stand role.
// The marker's places are beside each scene's button; on the stand it waits off the window.
#include "SceneTable.h"

#include "TmainForm.h"
#include "WindowLayout.h"

#include <algorithm>
#include <array>

namespace {

using namespace WindowLayout;
using F = TmainForm;

} // namespace

std::span<const SceneRow> TmainForm::scenes()
{
    static constexpr std::array<SceneRow, SceneCount> rows{{
        {&F::GB0, &F::Btn_v_odnom, &F::Btn_v_odnomClick, MarkerOneDirection,
         &F::Timer1, "Timer1", 20, &F::Timer1Timer, &F::createOneDirectionScene},
        {&F::GB1, &F::Btn_protiv, &F::Btn_protivClick, MarkerOppositeDirections,
         &F::Timer4, "Timer4", 20, &F::Timer4Timer, &F::createOppositeDirectionsScene},
        {&F::GB2, &F::Btn_exp, &F::Btn_expClick, MarkerAngle,
         &F::Timer6, "Timer6", 60, &F::Timer6Timer, &F::createAngleScene},
        {&F::GB3, &F::Btn_close, &F::Btn_closeClick, MarkerOffWindow,
         &F::Timer3, "Timer3", 10, &F::Timer3Timer, &F::createStandScene, true},
    }};
    static_assert(std::none_of(rows.begin(), rows.end(),
                               [](const SceneRow& row) { return !row.panel; }),
                  "a row for every scene");
    static_assert(std::count_if(rows.begin(), rows.end(),
                                [](const SceneRow& row) { return row.home; }) == 1,
                  "one home scene");
    return rows;
}

const SceneRow& TmainForm::homeScene()
{
    const std::span<const SceneRow> rows = scenes();
    return *std::find_if(rows.begin(), rows.end(), [](const SceneRow& row) { return row.home; });
}

const SceneRow& TmainForm::sceneOf(PushButton* TmainForm::*button)
{
    // Only the table's own buttons are asked for, so the search always ends on a row.
    const std::span<const SceneRow> rows = scenes();
    return *std::find_if(rows.begin(), rows.end(),
                         [button](const SceneRow& row) { return row.button == button; });
}
