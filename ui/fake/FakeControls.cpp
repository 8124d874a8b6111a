// The fake backend's controls: each native counterpart only records that its control exists
// and, for the window, its size, place, tab order and first activation. Nothing is drawn until
// a test asks for a rendering (FakeInput.cpp).
#include "FakeNatives.h"

#include "FakeEventQueue.h"
#include "Form.h"
#include "Buttons.h"
#include "GraphicControl.h"
#include "Label.h"
#include "Panel.h"

#include <iostream>
#include <set>

namespace {

std::set<const Control*>& liveControls()
{
    static std::set<const Control*> controls;
    return controls;
}

class FakeControl : public NativeControl {
public:
    explicit FakeControl(Control& control)
        : m_control(control)
    {
        liveControls().insert(&control);
    }
    ~FakeControl() override
    {
        liveControls().erase(&m_control);
        if (FakeEventQueue::instance().focus == &m_control)
            FakeEventQueue::instance().focus = nullptr;
    }

    void boundsChanged() override {}
    void visibilityChanged() override {}
    void setFocus() override { FakeEventQueue::instance().focus = &m_control; }
    void repaintNow() override {}

private:
    Control& m_control;
};

// No fonts in memory: a label is as tall as its font and half an em wide per character.
class FakeLabel : public FakeControl {
public:
    explicit FakeLabel(Label& label)
        : FakeControl(label)
        , m_label(label)
    {
    }

    Size preferredSize() const override
    {
        int characters = 0;
        for (const char byte : m_label.text())
            characters += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
        const int em = m_label.font().pixelHeight;
        return {characters * em / 2, em};
    }

private:
    Label& m_label;
};

} // namespace

bool fake::alive(const Control* control)
{
    return liveControls().contains(control);
}

FakeForm::FakeForm(Form& form)
    : m_form(form)
    , m_outer(form.style().clientSize)
{
    liveControls().insert(&form);
}

FakeForm::~FakeForm()
{
    liveControls().erase(&m_form);
    if (FakeEventQueue::instance().focus == &m_form)
        FakeEventQueue::instance().focus = nullptr;
}

void FakeForm::visibilityChanged()
{
    // A window system activates a newly shown window a moment later, through the queue.
    if (!m_form.visible() || m_activated)
        return;
    m_activated = true;
    Form* form = &m_form;
    FakeEventQueue::instance().post([form] {
        if (fake::alive(form))
            form->activated();
    });
}

void FakeForm::setFocus()
{
    FakeEventQueue::instance().focus = &m_form;
}

void FakeForm::setOuterSize(Size outer, Size)
{
    m_outer = outer;
}

Rect FakeForm::frameRect() const
{
    return {m_firstPlace.x, m_firstPlace.y, m_outer.width, m_outer.height};
}

Size FakeForm::primaryScreenSize() const
{
    // The screen of the fake: the size the program asks for in its lessons.
    return {1600, 900};
}

std::unique_ptr<NativeForm> backend::createForm(Form& form)
{
    return std::make_unique<FakeForm>(form);
}

std::unique_ptr<NativeControl> backend::createPanel(Panel& panel)
{
    return std::make_unique<FakeControl>(panel);
}

std::unique_ptr<NativeControl> backend::createPushButton(PushButton& button)
{
    return std::make_unique<FakeControl>(button);
}

std::unique_ptr<NativeControl> backend::createLabel(Label& label)
{
    return std::make_unique<FakeLabel>(label);
}

std::unique_ptr<NativeControl> backend::createGraphic(GraphicControl& graphic)
{
    return std::make_unique<FakeControl>(graphic);
}

void backend::warn(const Text& message)
{
    std::cerr << message << '\n';
}
