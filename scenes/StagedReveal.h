// The staged reveal that ends each demonstration: the motion stops and the annotation pictures
// appear one step at a time, each step preceded by a pause. A scene supplies only its list.
#pragma once

class PictureElement;

struct RevealStep {
    enum class Action { Show, SetTop, SetLeft };
    Action action;
    PictureElement* element;
    int value = 0;

    void perform() const;
};
