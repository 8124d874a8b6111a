// The checks between handlers; see SceneRules.h.
#include "SceneRules.h"

#include "Application.h"
#include "Buttons.h"
#include "FormFixture.h"
#include "Panel.h"
#include "PictureElement.h"
#include "QtNative.h"
#include "Sprite.h"
#include "Timer.h"
#include "TmainForm.h"

#include <QWidget>

#include <algorithm>

namespace {

// A panel has either this width or 0, and panelViolation rejects every other value, so the exact
// comparison in shownPanel is enough to find the shown one.
constexpr int ShownWidth = 1578;
constexpr int MarkerTop = 407;
constexpr int PanelLeft = 8;

// One row per panel. The row's index is the number shownPanel returns, so the order of the table
// matters: GB3 has to stay in the row that StandPanel names, 3.
struct PanelRule {
    Panel* TmainForm::*panel;
    int markerLeft;
};

// The marker stands beside the shown scene's button; on the stand it is outside the window.
constexpr auto Panels = std::to_array<PanelRule>({
    {&TmainForm::GB0, 8},
    {&TmainForm::GB1, 378},
    {&TmainForm::GB2, 748},
    {&TmainForm::GB3, -200},
});
static_assert(Panels.size() == TmainForm::SceneCount, "a rule for every scene of the window");

// The limits include both ends. SequenceDriver.cpp steps its own expectation of the bird and the
// car through the same numbers, so the two sets of constants have to change together.
constexpr int BirdTop = 80;
constexpr int BirdLeftMost = 2;
constexpr int BirdRightMost = 1120;
// Starting over at -30 and moving by 2, the car stands on even positions alone, which
// standViolation checks besides the range.
constexpr int CarTop = 328;
constexpr int CarLeftMost = -30;
constexpr int CarRightMost = 1126;

QString point(Point p)
{
    return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
}

} // namespace

// A panel at a width between 0 and the full one does not count as shown, so a half-made switch
// gives -1 unless another panel has the full width.
int shownPanel(const TmainForm& form)
{
    for (size_t i = 0; i < Panels.size(); ++i)
        if ((form.*Panels[i].panel)->width() == ShownWidth)
            return int(i);
    return -1;
}

// The vector is both the result and the work list: entries before done are expanded, the rest
// still wait. A place already listed is not added again, so the search ends once no move leads
// anywhere new, which needs moves that reach a finite number of places.
std::vector<Point> reachablePlaces(const DemoRules& rules, int annotation)
{
    // The stored place is listed from the start, so an annotation that no step moves has exactly
    // this one place.
    std::vector<Point> places{rules.annotationHome[size_t(annotation)]};
    // Closure under the reveal's moves of this annotation, in any order and any number.
    for (size_t done = 0; done < places.size(); ++done) {
        for (const RevealRule& step : rules.reveal) {
            if (step.annotation != annotation || step.action == RevealRule::Action::Show)
                continue;
            // Each step is tried on a fresh state that holds the place being expanded, not the
            // result of the step before. Working on a copy also matters because push_back may move
            // the vector's elements.
            AnnotationState state;
            state.place[size_t(annotation)] = places[done];
            applyRevealStep(step, state);
            const Point moved = state.place[size_t(annotation)];
            if (std::find(places.begin(), places.end(), moved) == places.end())
                places.push_back(moved);
        }
    }
    return places;
}

// Both tables depend on the rules alone, so they are worked out once here and not at each of the
// many checks of a sequence.
FormInvariants::FormInvariants()
{
    for (size_t s = 0; s < demoRules().size(); ++s) {
        m_settled[s] = settledAnnotationStates(demoRules()[s]);
        for (int a = 0; a < 4; ++a)
            m_reachable[s][size_t(a)] = reachablePlaces(demoRules()[s], a);
    }
}

// Later checks are skipped once one has found something, so the message names the first broken
// rule in this order: panels, stand, demonstrations, widgets.
QString FormInvariants::violation(const TmainForm& form, const std::array<bool, 3>& revealing) const
{
    QString found = panelViolation(form);
    if (found.isEmpty())
        found = standViolation(form);
    for (size_t s = 0; s < demoRules().size() && found.isEmpty(); ++s)
        found = demoViolation(form, int(s), revealing[s]);
    const std::vector<Control*>& children = form.children();
    for (size_t c = 0; c < children.size() && found.isEmpty(); ++c)
        found = shownViolation(*children[c]);
    return found;
}

// A control is compared before its children, depth first, and the first difference ends the
// search.
QString FormInvariants::shownViolation(const Control& control) const
{
    // Whatever path changed a control, its widget stands where the control says and is hidden
    // exactly when the control's own Visible flag is off.
    const QWidget* widget = qtWidget(control);
    // A child widget's geometry() is relative to its parent, so a misplaced panel is reported for
    // itself and does not make everything on it look misplaced.
    if (widget->geometry() != toQRect(control.bounds()))
        return QStringLiteral("%1 is shown at (%2, %3) %4 x %5, its control stands at (%6, %7) %8 x %9")
            .arg(nameText(control))
            .arg(widget->x())
            .arg(widget->y())
            .arg(widget->width())
            .arg(widget->height())
            .arg(control.left())
            .arg(control.top())
            .arg(control.width())
            .arg(control.height());
    // Equal values are the contradiction here, as one flag says hidden and the other visible.
    // isHidden() is used because isVisible() is also false for a widget whose parent is hidden,
    // which is the case of a shown control on a hidden parent.
    if (widget->isHidden() == control.visible())
        return QStringLiteral("%1 is %2 while its control is %3")
            .arg(nameText(control),
                 widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                 control.visible() ? QStringLiteral("visible") : QStringLiteral("not visible"));
    for (const Control* child : control.children()) {
        const QString found = shownViolation(*child);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Hidden panels keep their Left and give up their width, so the position is checked for all of
// them, and the widths have to be one full and the others 0.
QString FormInvariants::panelViolation(const TmainForm& form) const
{
    int shown = 0;
    int markerLeft = 0;
    for (const PanelRule& rule : Panels) {
        const Panel* panel = form.*rule.panel;
        if (panel->left() != PanelLeft)
            return QStringLiteral("%1 moved to Left %2").arg(nameText(*panel)).arg(panel->left());
        if (panel->width() == ShownWidth) {
            ++shown;
            markerLeft = rule.markerLeft;
        } else if (panel->width() != 0) {
            return QStringLiteral("%1 has the width %2").arg(nameText(*panel)).arg(panel->width());
        }
    }
    if (shown != 1)
        return QStringLiteral("%1 panels shown").arg(shown);
    // By now exactly one panel is known to be shown, so markerLeft was set by that panel's rule
    // and not overwritten by another.
    if (form.Img_str->left() != markerLeft || form.Img_str->top() != MarkerTop)
        return QStringLiteral("the marker stands at %1, the shown panel wants (%2, %3)")
            .arg(point(placeOf(*form.Img_str)))
            .arg(markerLeft)
            .arg(MarkerTop);
    return {};
}

// These rules hold whichever panel is shown: the stand goes on moving while a demonstration is in
// front of it.
QString FormInvariants::standViolation(const TmainForm& form) const
{
    if (!form.Timer3->enabled())
        return QStringLiteral("Timer3 is off");
    if (!form.Rx_pt->animate() || !form.Rx_a->animate())
        return QStringLiteral("a stand sprite stopped animating");
    const int bird = form.Rx_pt->left();
    if (bird < BirdLeftMost || bird > BirdRightMost || form.Rx_pt->top() != BirdTop)
        return QStringLiteral("the bird stands at %1").arg(point(placeOf(*form.Rx_pt)));
    const int car = form.Rx_a->left();
    // The remainder of a negative odd number is -1 in C++, not 1, hence the comparison with 0: -29
    // fails, -30 passes.
    if (car % 2 != 0 || car < CarLeftMost || car > CarRightMost || form.Rx_a->top() != CarTop)
        return QStringLiteral("the car stands at %1").arg(point(placeOf(*form.Rx_a)));
    return {};
}

QString FormInvariants::demoViolation(const TmainForm& form, int scene, bool revealing) const
{
    const DemoRules& rules = demoRules()[size_t(scene)];
    const PictureElement* carrier = form.*rules.carrier;
    const Sprite* walker = form.*rules.walker;
    const Timer* timer = form.*rules.timer;
    const int left = carrier->left();
    const auto broken = [&](const QString& what) {
        return QStringLiteral("%1 scene: %2").arg(QLatin1String(rules.name), what);
    };

    // The carrier stands a whole number of steps from home, both ends included. The walker is then
    // checked against the place that follows from the carrier's, so the two cannot drift apart
    // unnoticed.
    if (left < rules.carrierHome || left > rules.carrierEnd
        || (left - rules.carrierHome) % rules.carrierStep != 0 || carrier->top() != rules.carrierTop)
        return broken(QStringLiteral("the carrier stands at %1").arg(point(placeOf(*carrier))));
    if (placeOf(*walker) != rules.walkerFor(left))
        return broken(QStringLiteral("the walker stands at %1 over the carrier at %2, not at %3")
                          .arg(point(placeOf(*walker)))
                          .arg(left)
                          .arg(point(rules.walkerFor(left))));

    // Start switches both on, the reveal switches both off, and a reset either both off or
    // neither: the timer and the walker's animation go together in every state.
    if (timer->enabled() != walker->animate())
        return broken(QStringLiteral("%1 is %2 while the walker %3")
                          .arg(nameText(*timer),
                               timer->enabled() ? QStringLiteral("on") : QStringLiteral("off"),
                               walker->animate() ? QStringLiteral("animates")
                                                 : QStringLiteral("stands still")));
    // Off home the carrier has been moved by ticks, and only the reveal (at the end) or a
    // reset (back home) stops them.
    if (left != rules.carrierHome && left != rules.carrierEnd && !timer->enabled())
        return broken(QStringLiteral("the carrier stopped at %1").arg(left));
    // The last tick's reveal has to switch the timer off before its first pause, since this is
    // checked during the pauses too.
    if (left == rules.carrierEnd && timer->enabled())
        return broken(QStringLiteral("%1 runs with the carrier at its end").arg(nameText(*timer)));

    // This holds even in the middle of a reveal: whatever resets and nested reveals have mixed,
    // each annotation stands at a place its own moves can lead to.
    const AnnotationState state = annotationState(form, rules);
    for (size_t a = 0; a < state.place.size(); ++a) {
        const std::vector<Point>& places = m_reachable[size_t(scene)][a];
        if (std::find(places.begin(), places.end(), state.place[a]) == places.end())
            return broken(QStringLiteral("%1 stands at %2")
                              .arg(nameText(*(form.*rules.annotations[a])), point(state.place[a])));
    }
    // Between two steps the annotations need not form a settled state as a whole, so the
    // comparisons below would report a correct reveal.
    if (revealing)
        return {};
    const std::vector<AnnotationState>& settled = m_settled[size_t(scene)];
    if (std::find(settled.begin(), settled.end(), state) == settled.end())
        return broken(QStringLiteral("annotations %1 with no reveal running")
                          .arg(toQString(describeAnnotations(state))));
    // The first settled state is the one a finished reveal leaves; the last one is what a reset
    // restores, as the driver checks after each reset.
    if (left == rules.carrierEnd && state != settled.front())
        return broken(
            QStringLiteral("revealed with annotations %1").arg(toQString(describeAnnotations(state))));
    return {};
}

QString nameText(const Component& component)
{
    return toQString(nameOf(component));
}

QString describeForm(const TmainForm& form)
{
    QString text;
    // Any width but 0 is listed here, unlike in shownPanel, so a failure message also shows two
    // open panels or one at a wrong width.
    for (const PanelRule& rule : Panels)
        if ((form.*rule.panel)->width() != 0)
            text += nameText(*(form.*rule.panel)) + QStringLiteral(" shown; ");
    for (const DemoRules& rules : demoRules()) {
        const AnnotationState state = annotationState(form, rules);
        text += QStringLiteral("%1: carrier %2, walker %3, %4 %5, animate %6, annotations %7; ")
                    .arg(QLatin1String(rules.name))
                    .arg((form.*rules.carrier)->left())
                    .arg(point(placeOf(*(form.*rules.walker))))
                    .arg(nameText(*(form.*rules.timer)))
                    .arg((form.*rules.timer)->enabled() ? QStringLiteral("on") : QStringLiteral("off"))
                    .arg((form.*rules.walker)->animate())
                    .arg(toQString(describeAnnotations(state)));
    }
    text += QStringLiteral("bird %1, car %2").arg(form.Rx_pt->left()).arg(form.Rx_a->left());
    if (Application::instance()->closeRequested())
        text += QStringLiteral("; close requested");
    return text;
}
