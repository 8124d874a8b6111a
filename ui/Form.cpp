// The top-level window; see Form.h.
#include "Form.h"

#include "NativeControl.h"

Form::Form(Text name, FormStyle style)
    : Control(nullptr, std::move(name),
              {0, 0, style.clientSize.width, style.clientSize.height}, false)
    , m_style(std::move(style))
{
    std::unique_ptr<NativeForm> native = backend::createForm(*this);
    m_nativeForm = native.get();
    attachNative(std::move(native));
}

Form::~Form() = default;

// A second start can ask while this one is still starting: the window then comes up at the front
// when it is first shown, and is not shown early, before its place and size are set.
void Form::bringToFront()
{
    if (visible())
        m_nativeForm->bringToFront();
}

void Form::setOuterSize(Size outer, Size smallestClient)
{
    m_nativeForm->setOuterSize(outer, smallestClient);
}

void Form::setFirstPlace(Point frameTopLeft) { m_nativeForm->setFirstPlace(frameTopLeft); }

void Form::setTabOrder(const std::vector<Control*>& order) { m_nativeForm->setTabOrder(order); }

Rect Form::frameRect() const { return m_nativeForm->frameRect(); }
Size Form::primaryScreenSize() const { return m_nativeForm->primaryScreenSize(); }
std::uintptr_t Form::windowId() const { return m_nativeForm->windowId(); }
