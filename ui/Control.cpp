// Controls and their ownership; see Control.h.
#include "Control.h"

#include "NativeControl.h"

Component::Component(Control* owner, Text name)
    : m_owner(owner)
    , m_name(std::move(name))
{
    if (owner)
        owner->adopt(this);
}

Component::~Component()
{
    // Deleted by someone else than its owner: the owner must not delete it again.
    if (m_owner)
        m_owner->disown(this);
}

Control::Control(Control* parent, Text name, const Rect& bounds, bool visible)
    : Component(parent, std::move(name))
    , m_parent(parent)
    , m_bounds(bounds)
    , m_visible(visible)
{
    if (parent)
        parent->m_children.push_back(this);
}

Control::~Control()
{
    // What it owns goes first, the last created first, while this control's native counterpart
    // still exists for theirs to be taken from.
    while (!m_owned.empty()) {
        Component* owned = m_owned.back();
        m_owned.pop_back();
        delete owned;
    }
    m_native.reset();
    if (m_parent)
        std::erase(m_parent->m_children, this);
}

void Control::adopt(Component* owned)
{
    m_owned.push_back(owned);
}

void Control::disown(Component* owned)
{
    std::erase(m_owned, owned);
}

void Control::attachNative(std::unique_ptr<NativeControl> native)
{
    m_native = std::move(native);
}

void Control::setLeft(int left)
{
    setBounds({left, m_bounds.top, m_bounds.width, m_bounds.height});
}

void Control::setTop(int top)
{
    setBounds({m_bounds.left, top, m_bounds.width, m_bounds.height});
}

void Control::setWidth(int width)
{
    setBounds({m_bounds.left, m_bounds.top, width, m_bounds.height});
}

void Control::setBounds(const Rect& bounds)
{
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    if (m_native)
        m_native->boundsChanged();
}

void Control::setVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    if (m_native)
        m_native->visibilityChanged();
}

void Control::setFocus()
{
    if (m_native)
        m_native->setFocus();
}
