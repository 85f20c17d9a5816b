// Pixels and properties of the owner-drawn button and gradient panel.

#include "controls/ColorRamp.h"
#include "controls/ftPnl.h"
#include "controls/ftSpeedBtn.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

const QColor kBackdrop(255, 0, 255); // shows where a control paints nothing
const QColor kGlyphInk(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey204(204, 204, 204);
const QColor kNavy(0, 0, 128);
const QColor kSkyBlue(166, 202, 240);

// Returns an RGB32 image pre-filled with the backdrop and painted with DrawChildren only, so the
// widget's window background is not drawn and any pixel the control skips keeps the backdrop.
// expandedTo(1, 1) makes a 0x0 widget still give a 1x1 image, which tinySizes relies on.
QImage render(QWidget& widget)
{
    QImage image(widget.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(kBackdrop);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// A palette colour as it lands in an 8-bit image.
QColor opaque(const QColor& colour) { return QColor(colour.rgb()); }

// Bounding box of the pixels that differ between two renderings.
QRect differenceBox(const QImage& a, const QImage& b)
{
    // The box starts as a null QRect; uniting it with each differing pixel grows it, and it stays
    // empty when the two renderings match. Both images are assumed to be the same size, since only
    // a's bounds are walked.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Same scan as differenceBox, but keeps pixels exactly equal to one colour. This finds a solid
// glyph, or shows it is absent when the box comes back empty.
QRect colourBox(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A solid 4x4 square, so colourBox of its ink is exactly the glyph rectangle: at the default
// GlyphLeft and GlyphTop of 5 that is QRect(5, 5, 4, 4).
QPixmap greenGlyph()
{
    QPixmap glyph(4, 4);
    glyph.fill(kGlyphInk);
    return glyph;
}

// Caption ink of a button: its rendering with the caption against the same
// button without it.
QRect captionBox(TFtSpeedButton& button)
{
    // Both renderings share the face, border and glyph, so only the caption's pixels differ. The
    // caption is put back before returning, so callers can go on using the button unchanged. When
    // the button is pressed, both renderings are pressed ones, so the box is the pressed caption.
    const QImage with = render(button);
    const QString caption = button.Caption();
    button.setCaption({});
    const QImage without = render(button);
    button.setCaption(caption);
    return differenceBox(with, without);
}

} // namespace

// Each *_data slot feeds the test slot of the same name one row at a time; QtTest runs the slots
// in declaration order.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void colorRamp_data();
    void colorRamp();
    void colorStops_data();
    void colorStops();
    void colorStopsWithoutColours();

    void buttonDefaults_data();
    void buttonDefaults();
    void buttonSetterRules_data();
    void buttonSetterRules();
    void releasedFace();
    void pressedReversesAndMoves();
    void clickOnlyWhenReleasedOverButton();
    void disabledLook();
    void roundedCorners();
    void neverTakesFocusAndShowsHint();
    void longCaptionFitsWhenLaidOut();

    void titleBarPanelEdges();
    void panelTopToBottom();

    void tinySizes_data();
    void tinySizes();
};

void TestControls::colorRamp_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("expected");

    // Entry 0 of a ramp is always the start colour and entry steps is the end colour, so a ramp of
    // 21 steps has 22 entries.
    QTest::newRow("first entry is the start") << kWhite << kGrey204 << 21 << 0 << kWhite;
    QTest::newRow("last entry is the end") << kWhite << kGrey204 << 21 << 21 << kGrey204;
    // 255 - (51 * 20) / 21 = 255 - 48 (48.57 truncated)
    QTest::newRow("falling channel truncates") << kWhite << kGrey204 << 21 << 20 << QColor(207, 207, 207);
    // 204 - (-51 * 1) / 21 = 204 + 2: toward zero, not down to -3
    QTest::newRow("rising channel truncates toward zero") << kGrey204 << kWhite << 21 << 1 << QColor(206, 206, 206);
    // Each channel ramps on its own: for 4 steps, entry 2 gives red 240 - (74*2)/4 = 203 and green
    // 240 - (38*2)/4 = 221, while blue stays 240 because both ends share it.
    QTest::newRow("channels ramp separately")
        << QColor(240, 240, 240) << kSkyBlue << 4 << 2 << QColor(203, 221, 240);
    // One step gives two entries, the start and the end.
    QTest::newRow("one step") << kWhite << kNavy << 1 << 1 << kNavy;
    // Zero steps leaves a single entry, the start colour.
    QTest::newRow("no steps gives the start") << kWhite << kNavy << 0 << 0 << kWhite;
}

void TestControls::colorRamp()
{
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(int, steps);
    QFETCH(int, entry);
    QFETCH(QColor, expected);

    const QList<QColor> ramp = controls::colorRamp(from, to, steps);
    // The ramp has steps + 1 entries, and a negative step count is counted as zero.
    QCOMPARE(ramp.size(), std::max(steps, 0) + 1);
    QCOMPARE(ramp.at(entry), expected);
}

// last is the index of the final entry, so the expected list has last + 1 entries.
void TestControls::colorStops_data()
{
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<QColor>>("expected");

    QTest::newRow("one colour fills all") << QList<QColor>{red} << 3 << QList<QColor>{red, red, red, red};
    QTest::newRow("two colours are one ramp") << QList<QColor>{red, blue} << 4 << controls::colorRamp(red, blue, 4);
    // With last 4 and three colours, each segment gets two steps: red to green at entry 1 is 255 -
    // 255/2 = 128 red and 0 + 255/2 = 127 green, giving (128, 127, 0).
    QTest::newRow("three colours, two segments")
        << QList<QColor>{red, green, blue} << 4
        << QList<QColor>{red, QColor(128, 127, 0), green, QColor(0, 128, 127), blue};
    // Last 5 does not divide into two segments evenly; after two steps per segment, the leftover
    // entry repeats blue.
    QTest::newRow("left-over entries ramp on to the last colour")
        << QList<QColor>{red, green, blue} << 5
        << QList<QColor>{red, QColor(128, 127, 0), green, QColor(0, 128, 127), blue, blue};
    // With only two entries for three colours, the expected result keeps the first colour and the
    // second one.
    QTest::newRow("fewer entries than segments") << QList<QColor>{red, green, blue} << 1 << QList<QColor>{red, green};
    QTest::newRow("no steps") << QList<QColor>{red, blue} << 0 << QList<QColor>{red};
}

void TestControls::colorStops()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(int, last);
    QFETCH(QList<QColor>, expected);
    QCOMPARE(controls::colorStops(colors, last), expected);
}

// Only std::invalid_argument is caught, so any other exception escapes and fails the test; QFAIL
// is reached only when nothing is thrown.
void TestControls::colorStopsWithoutColours()
{
    try {
        controls::colorStops({}, 10);
        QFAIL("an empty colour list was accepted");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Specify at least one color!"));
    }
}

// Properties are read by name through the Qt property system, so each name here must match the
// declared property exactly, spelling included.
void TestControls::buttonDefaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("start colour") << "Color_BackGround_START" << QVariant(kGrey204);
    QTest::newRow("finish colour") << "Color_BackGround_FINISH" << QVariant(kWhite);
    QTest::newRow("active colour") << "Color_Active" << QVariant(QColor(255, 255, 0));
    QTest::newRow("border colour") << "Color_Border" << QVariant(kNavy);
    QTest::newRow("glyph left") << "GlyphLeft" << QVariant(5);
    QTest::newRow("glyph top") << "GlyphTop" << QVariant(5);
    QTest::newRow("text left") << "Textleft" << QVariant(2);
    QTest::newRow("text top") << "TextTop" << QVariant(0);
    QTest::newRow("round width") << "RoundWidth" << QVariant(0);
    QTest::newRow("text centred") << "TextAlign" << QVariant(true);
    QTest::newRow("press offset") << "Move" << QVariant(1);
    QTest::newRow("spacing") << "Spacing" << QVariant(0);
    // width and height are the QWidget properties; a new button is 75 by 23.
    QTest::newRow("width") << "width" << QVariant(75);
    QTest::newRow("height") << "height" << QVariant(23);
}

void TestControls::buttonDefaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    TFtSpeedButton button;
    // property() gives an invalid QVariant for an unknown name, so a renamed property fails the
    // comparison instead of crashing.
    QCOMPARE(button.property(property.toLatin1()), expected);
}

// A value that is out of range leaves the default in place. RoundWidth accepts 0 to 10 only, and
// the offsets reject negative values but take 0.
void TestControls::buttonSetterRules_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("round width 11 ignored") << "RoundWidth" << 11 << 0;
    QTest::newRow("round width -1 ignored") << "RoundWidth" << -1 << 0;
    QTest::newRow("round width 10 taken") << "RoundWidth" << 10 << 10;
    QTest::newRow("glyph left -1 ignored") << "GlyphLeft" << -1 << 5;
    QTest::newRow("glyph left 0 taken") << "GlyphLeft" << 0 << 0;
    QTest::newRow("glyph top -1 ignored") << "GlyphTop" << -1 << 5;
    QTest::newRow("text left -1 ignored") << "Textleft" << -1 << 2;
    QTest::newRow("text top -1 ignored") << "TextTop" << -1 << 0;
    QTest::newRow("text top 4 taken") << "TextTop" << 4 << 4;
}

void TestControls::buttonSetterRules()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(int, expected);
    TFtSpeedButton button;
    button.setProperty(property.toLatin1(), value);
    QCOMPARE(button.property(property.toLatin1()).toInt(), expected);
}

// At the default 75x23 size, the border takes rows 0 and 22 and columns 0 and 74. The face between
// them runs from white in row 1 to grey in row 21, and the middle row lies strictly between the
// two reds. With RoundWidth 0, the corner pixel is border.
void TestControls::releasedFace()
{
    TFtSpeedButton button;
    const QImage image = render(button);
    QCOMPARE(at(image, 37, 1), kWhite);    // top face row
    QCOMPARE(at(image, 37, 21), kGrey204); // bottom face row
    QVERIFY(at(image, 37, 11).red() < 255 && at(image, 37, 11).red() > 204);
    QCOMPARE(at(image, 37, 0), kNavy);  // border
    QCOMPARE(at(image, 37, 22), kNavy);
    QCOMPARE(at(image, 0, 11), kNavy);
    QCOMPARE(at(image, 74, 11), kNavy);
    QCOMPARE(at(image, 0, 0), kNavy); // square corner
}

// Move is set to 3 so the press offset can be told apart from the default of 1. The released
// caption and glyph are measured first, as the baseline for the pressed rendering.
void TestControls::pressedReversesAndMoves()
{
    TFtSpeedButton button;
    button.resize(90, 30);
    button.setCaption(QStringLiteral("Ab"));
    button.setGlyph(greenGlyph());
    button.setMove(3);
    const QRect releasedCaption = captionBox(button);
    const QRect releasedGlyph = colourBox(render(button), kGlyphInk);
    QCOMPARE(releasedGlyph, QRect(5, 5, 4, 4));
    QVERIFY(!releasedCaption.isEmpty());

    // A left press inside the button sets it pressed. The face gradient is then reversed (grey at
    // the top, white at the bottom), and the glyph and caption move right and down by Move.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 20));
    QVERIFY(button.isPressed());
    const QImage pressed = render(button);
    QCOMPARE(at(pressed, 80, 1), kGrey204);
    QCOMPARE(at(pressed, 80, 28), kWhite);
    QCOMPARE(colourBox(pressed, kGlyphInk), releasedGlyph.translated(3, 3));
    QCOMPARE(captionBox(button), releasedCaption.translated(3, 3));

    // Releasing over the button clears the pressed state and brings back the white top row.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 20));
    QVERIFY(!button.isPressed());
    QCOMPARE(at(render(button), 80, 1), kWhite);
}

void TestControls::clickOnlyWhenReleasedOverButton()
{
    TFtSpeedButton button;
    QSignalSpy clicks(&button, &TFtSpeedButton::clicked);

    // mouseClick defaults to the widget's centre, so one click is counted.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // The release at x 200 falls outside the 75-pixel-wide button, so no click is emitted, yet the
    // pressed state still clears.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button.isPressed());

    // The right button neither presses the button nor clicks it.
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!button.isPressed());
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

void TestControls::disabledLook()
{
    TFtSpeedButton button;
    button.resize(90, 30);
    button.setCaption(QStringLiteral("Ab"));
    button.setGlyph(greenGlyph());
    const QRect enabledCaption = captionBox(button);
    // The button is pressed before being disabled to show that disabling also drops the pressed
    // state.
    QTest::mousePress(&button, Qt::LeftButton);
    button.setEnabled(false);
    QVERIFY(!button.isPressed());

    const QImage image = render(button);
    const QPalette& palette = button.palette();
    // When disabled, the face is flat: row 1 and the bottom row both take the disabled Midlight
    // colour. The border takes disabled Dark, and the glyph's own ink never appears. The caption
    // stays where the enabled, released caption was.
    const QColor face = opaque(palette.color(QPalette::Disabled, QPalette::Midlight));
    QCOMPARE(at(image, 80, 1), face);
    QCOMPARE(at(image, 80, 28), face);
    QCOMPARE(at(image, 45, 0), opaque(palette.color(QPalette::Disabled, QPalette::Dark)));
    QVERIFY(colourBox(image, kGlyphInk).isEmpty());
    QCOMPARE(captionBox(button), enabledCaption);
}

void TestControls::roundedCorners()
{
    TFtSpeedButton button;
    // 11 is out of range and ignored, so the corner stays square and border-coloured.
    button.setRoundWidth(11);
    QCOMPARE(at(render(button), 0, 0), kNavy);

    // At the maximum round width of 10, the corner pixels are left unpainted and keep the
    // backdrop, while the middle of each edge is still border.
    button.setRoundWidth(10);
    const QImage image = render(button);
    QCOMPARE(at(image, 0, 0), kBackdrop);
    QCOMPARE(at(image, 74, 22), kBackdrop);
    QCOMPARE(at(image, 37, 0), kNavy);
    QCOMPARE(at(image, 0, 11), kNavy);
}

void TestControls::neverTakesFocusAndShowsHint()
{
    TFtSpeedButton button;
    button.setHint(QStringLiteral("Save the material"));
    // The hint set above is shown as the widget's tool tip.
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QCOMPARE(button.toolTip(), QStringLiteral("Save the material"));
}

void TestControls::longCaptionFitsWhenLaidOut()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new TFtSpeedButton(&window);
    layout->addWidget(button);
    button->setGlyph(greenGlyph());
    button->setCaption(QStringLiteral("Сохранить и закрыть окно"));
    // adjustSize sizes the window from the layout's size hints, which lets the button grow past
    // its default 75 pixels to fit the long caption.
    window.adjustSize();

    QVERIFY(button->width() > 75);
    // A standalone copy with the laid-out size, glyph and caption is what captionBox renders. This
    // way the caption measured comes from a widget outside the window.
    TFtSpeedButton probe; // the same button outside the layout
    probe.resize(button->size());
    probe.setGlyph(button->Glyph());
    probe.setCaption(button->Caption());
    const QRect caption = captionBox(probe);
    // The caption must begin right of the glyph, which spans x 5 to 8 (GlyphLeft 5 plus width 4),
    // and must end before the right border column at width - 1.
    QVERIFY2(caption.left() > 5 + 4 && caption.right() < button->width() - 1,
             qPrintable(QStringLiteral("caption %1..%2 in a button %3 wide")
                            .arg(caption.left()).arg(caption.right()).arg(button->width())));
}

void TestControls::titleBarPanelEdges()
{
    TFtPanel pnlKategor;
    // Sized like a title bar; only the right colour is set, so the left end keeps its default.
    pnlKategor.resize(680, 25);
    pnlKategor.setColorRight(kSkyBlue);
    // grVertical is the default and gives vertical bands: the colour changes across x and stays
    // the same down each column.
    QCOMPARE(pnlKategor.Gradient(), TFtPanel::grVertical);

    const QImage image = render(pnlKategor);
    const QColor buttonFace = opaque(pnlKategor.palette().color(QPalette::Button));
    // The left column takes the palette's Button colour, which is the default ColorLeft, as
    // tinySizes also checks.
    QCOMPARE(at(image, 0, 0), buttonFace);
    QCOMPARE(at(image, 0, 24), buttonFace);
    QCOMPARE(at(image, 679, 12), kSkyBlue);
    QCOMPARE(at(image, 340, 0), at(image, 340, 24)); // vertical bands
    // From left to right, the red channel never rises, so the bands move steadily from the button
    // face toward the sky blue.
    for (int x = 1; x < 680; ++x)
        QVERIFY(at(image, x, 5).red() <= at(image, x - 1, 5).red());
}

void TestControls::panelTopToBottom()
{
    TFtPanel panel;
    // The default right colour is navy.
    QCOMPARE(panel.ColorRight(), kNavy);
    panel.resize(40, 60);
    panel.setColorLeft(kWhite);
    // grHorizontal turns the bands: the colour runs from ColorLeft at the top row to ColorRight at
    // the bottom row and is the same across each row.
    panel.setGradient(TFtPanel::grHorizontal);
    const QImage image = render(panel);
    QCOMPARE(at(image, 20, 0), kWhite);
    QCOMPARE(at(image, 20, 59), kNavy);
    QCOMPARE(at(image, 0, 30), at(image, 39, 30)); // horizontal bands
}

void TestControls::tinySizes_data()
{
    QTest::addColumn<QSize>("size");
    // Sizes at and below the border's thickness, plus one-pixel and two-pixel strips at the
    // default width and height; each row is named after its size, such as "3x3".
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 2), QSize(3, 3), QSize(75, 1), QSize(75, 2),
                             QSize(1, 23), QSize(2, 23)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestControls::tinySizes()
{
    QFETCH(QSize, size);
    TFtSpeedButton button;
    button.resize(size);
    // At 3x3, a single face row lies between the top and bottom borders, and it takes the start of
    // the released gradient.
    if (size == QSize(3, 3)) // a face of one row shows the top colour
        QCOMPARE(at(render(button), 1, 1), kWhite);
    button.setCaption(QStringLiteral("OK"));
    button.setGlyph(greenGlyph());
    button.setRoundWidth(10);
    // From here on, the renderings are not checked: caption, glyph, the largest rounding, a press
    // at the origin and disabling must each paint at these sizes without crashing.
    render(button);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(0, 0));
    render(button);
    button.setEnabled(false);
    render(button);

    TFtPanel panel;
    panel.resize(size);
    const QImage across = render(panel);
    panel.setGradient(TFtPanel::grHorizontal);
    const QImage down = render(panel);
    // A 0x0 panel renders into the 1x1 backdrop image with nothing painted, so only non-empty
    // sizes check that the first pixel is ColorLeft in both orientations.
    if (!size.isEmpty()) {
        QCOMPARE(at(across, 0, 0), opaque(panel.ColorLeft()));
        QCOMPARE(at(down, 0, 0), opaque(panel.ColorLeft()));
    }
}

// QTEST_MAIN creates the application object and runs the slots of TestControls.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
