// Paint order is creation order: a later picture is drawn over an earlier one, translucent
// pixels blended over what is below them; hidden pictures are not drawn, and hiding one
// uncovers what it covered.
#include "Application.h"
#include "Bitmap.h"
#include "ContractCases.h"
#include "ContractDriver.h"
#include "Form.h"
#include "GraphicControl.h"
#include "Panel.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    // Each channel must be within 0 to 255, as nothing is masked and a larger value would spill
    // into the channel above it. Colours with a partial alpha must already be multiplied by it.
    return (a << 24) | (r << 16) | (g << 8) | b;
}

Bitmap filled(int width, int height, std::uint32_t pixel)
{
    // The sizes are widened before multiplying, so the product is not computed in int.
    return Bitmap(width, height,
                  std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel));
}

// Premultiplied source over an opaque pixel, channel by channel, within one step of rounding.
bool blendedWithin(std::uint32_t seen, std::uint32_t source, std::uint32_t below)
{
    const double alpha = double(source >> 24) / 255.0;
    for (int shift : {0, 8, 16}) {
        // The source channel is added unscaled because it already carries its alpha. For halfBlue
        // over red, alpha is 128/255, about 0.502: red becomes 0 + 200 * 0.498, about 99.6, so 99
        // and 100 both pass, and blue stays 128. The top byte of the seen pixel is not compared.
        const double expected = double((source >> shift) & 0xff)
            + double((below >> shift) & 0xff) * (1.0 - alpha);
        if (std::abs(double((seen >> shift) & 0xff) - expected) > 1.0)
            return false;
    }
    return true;
}

class PlainForm : public Form {
public:
    PlainForm()
        : Form("form", {.caption = "Ведарис", .font = {"MS Sans Serif", 11},
                        .clientSize = {600, 300}, .stayOnTop = false})
    {
    }
};

void picturesPaintedInCreationOrder(TestCase& test)
{
    PlainForm form;
    if (!contract::windowsAvailable(form)) {
        test.skip("no window can be made here (under wine: no display)");
        return;
    }
    auto* panel = new Panel(&form, "panel", "Панель", {"Arial", 19}, {8, 0, 400, 200});
    const std::uint32_t red = argb(255, 200, 0, 0);
    const std::uint32_t halfBlue = argb(128, 0, 0, 128); // premultiplied
    // The two pictures overlap only in part. In panel coordinates this one covers x 40 to 79 and y
    // 60 to 99, the next x 60 to 99 and y 80 to 119, so (45, 65) lies in the first alone, (70, 90)
    // in both and (95, 115) in the second alone.
    auto* below = new GraphicControl(panel, "below", {40, 60}, true);
    below->setBitmap(filled(40, 40, red));
    auto* above = new GraphicControl(panel, "above", {60, 80}, true);
    above->setBitmap(filled(40, 40, halfBlue));
    auto* hidden = new GraphicControl(panel, "hidden", {200, 60}, false);
    hidden->setBitmap(filled(20, 20, red));
    // Visible, unlike the one before, but with every pixel at alpha 0: it is painted and must
    // still change nothing.
    auto* clear = new GraphicControl(panel, "clear", {300, 60}, true);
    clear->setBitmap(filled(20, 20, 0));
    if (!test.check(contract::showActive(form), "the window was never shown"))
        return;
    // Handles pending paint events before any pixel is read.
    Application::instance()->processMessages();

    const auto at = [&](int x, int y) { return contract::paintedPixel(*panel, {x, y}); };
    // The panel's own background, where nothing was ever placed.
    const std::uint32_t background = at(250, 150);
    // The mask drops the alpha byte, since paintedPixel gives 0x00RRGGBB and a comparison with the
    // full value 0xffc80000 would fail.
    test.check(at(45, 65) == (red & 0xffffffu), "the opaque picture is not drawn as it is");
    test.check(blendedWithin(at(70, 90), halfBlue, red),
               "the later picture is not blended over the earlier one");
    test.check(blendedWithin(at(95, 115), halfBlue, background),
               "the translucent picture is not blended over the panel's background");
    test.check(at(205, 65) == background, "a hidden picture is drawn");
    test.check(at(305, 65) == background, "a transparent picture covers the background");

    // The same point that was blended above must now be plain red, which shows that the covered
    // picture is drawn again and not left with the old mixture.
    above->setVisible(false);
    Application::instance()->processMessages();
    test.check(at(70, 90) == (red & 0xffffffu),
               "hiding the later picture does not uncover the earlier one");
    form.hide();
}

// Constructing this object adds the case to the shared list during static initialisation, so
// linking the file in is enough to register it.
const RegisterContractCases cases{
    {"pictures are painted in creation order", picturesPaintedInCreationOrder},
};

} // namespace
