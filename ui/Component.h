// What every part of the window is: a named thing owned by the control it was created on. Owners
// destroy what they own in the reverse order of creation, before themselves.
#pragma once

#include "Geometry.h"

class Control;

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    const Text& name() const { return m_name; }

protected:
    // Registers with its owner, which takes ownership; a component without an owner (the window)
    // belongs to whoever made it.
    Component(Control* owner, Text name);

private:
    Control* m_owner;
    Text m_name;
};
