// The checks the randomized sequences make between any two handlers, whatever came before: the
// panels and the marker, the stand, each demonstration against its rules (DemoRules.h), with the
// places its annotations can reach, and that what the window shows follows the controls. Written
// from the scenes' descriptions, not from the program's tables.
#pragma once

#include "DemoRules.h"

#include <QString>

#include <array>
#include <vector>

class Component;
class Control;
class TmainForm;

// Which of GB0, GB1, GB2, GB3 is shown (the first at full width), -1 for none.
constexpr int StandPanel = 3;
int shownPanel(const TmainForm& form);

// Every place an annotation can reach, reveals running or not: its stored place with any of its
// reveal's moves applied.
std::vector<Point> reachablePlaces(const DemoRules& rules, int annotation);

// The checks between handlers. revealing[s] says whether a reveal of demonstration s is on the
// stack (its state is then in between). Returns the first rule broken, or an empty string.
class FormInvariants {
public:
    FormInvariants();
    QString violation(const TmainForm& form, const std::array<bool, 3>& revealing) const;

private:
    QString panelViolation(const TmainForm& form) const;
    QString standViolation(const TmainForm& form) const;
    QString shownViolation(const Control& control) const;
    QString demoViolation(const TmainForm& form, int scene, bool revealing) const;

    std::array<std::vector<AnnotationState>, 3> m_settled;
    std::array<std::array<std::vector<Point>, 4>, 3> m_reachable;
};

// The form's state in one line, for failure messages.
QString describeForm(const TmainForm& form);
// A control's name as the messages show it.
QString nameText(const Component& component);
