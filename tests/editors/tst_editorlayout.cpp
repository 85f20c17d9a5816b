// Every editor and the picker in every language: no caption is cut (labels,
// radio buttons, group titles, buttons), the prompt fits its room, the boxes
// stand in one column, and the window fits the screen: where the screen is
// lower than an editor (the suite runs this test a second time on a 1280 by
// 1024 screen at 2x scaling, 512 pixels high), its boxes scroll, every box can
// be scrolled to, and save and cancel stay on screen. With EDITOR_SHOTS set to
// a folder, each window is also saved there as a picture.

#include "EditorHarness.h"

#include "controls/ftSpeedBtn.h"

#include <QDir>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>

using namespace editortest;

namespace {

// Why a window's texts do not fit, one line per problem; empty when they all do.
QStringList clipped(QWidget& window)
{
    QStringList problems;
    auto shown = [&window](QWidget* widget) { return widget->isVisibleTo(&window); };
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->width() >= label->sizeHint().width();
        if (!fits)
            problems << QString("%1 \"%2\" %3x%4").arg(label->objectName(), label->text()).arg(label->width()).arg(label->height());
    }
    for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
        if (shown(radio) && radio->width() < radio->sizeHint().width())
            problems << QString("%1 \"%2\"").arg(radio->objectName(), radio->text());
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (shown(group) && group->width() < group->minimumSizeHint().width())
            problems << QString("%1 \"%2\"").arg(group->objectName(), group->title());
    }
    // A button's caption needs its width and a little room at the sides.
    for (TFtSpeedButton* button : window.findChildren<TFtSpeedButton*>()) {
        if (shown(button) && button->width() < button->fontMetrics().horizontalAdvance(button->Caption()) + 6)
            problems << QString("%1 \"%2\"").arg(button->objectName(), button->Caption());
    }
    return problems;
}

} // namespace

class TestEditorLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> h;

    void save(QWidget& window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("EDITOR_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            window.grab().save(folder + "/" + name + ".png");
    }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>();
        QVERIFY2(h->ok(), qPrintable(h->failure));
    }

    void cleanupTestCase() { h.reset(); }

    void editors_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("language");
        const QList<QPair<QString, int>> editors = {
            {"frmEditUsilitel", 4}, {"frmEditOneGrid", 5}, {"frmEditOneGrid", 24}, {"frmEditPLZAP", 19},
            {"frmEditPRZAP", 18}, {"frmEditOtliv", 68}, {"frmEditZATRATI", 65}, {"frmEditRama", 1},
            {"frmEditImpost", 2}, {"frmEditStvorka", 3}};
        const QList<QPair<QString, int>> languages = {{"en", 1}, {"ru", 2}, {"bg", 3}, {"tr", 4}, {"de", 5},
                                                      {"uk", 7}, {"sv", 8}, {"nl", 10}, {"fr", 11}};
        for (const auto& [editor, code] : editors) {
            for (const auto& [tag, language] : languages)
                QTest::addRow("%s %d %s", qPrintable(editor), code, qPrintable(tag)) << editor << code << language;
        }
    }

    void editors()
    {
        QFETCH(QString, editor);
        QFETCH(int, code);
        QFETCH(int, language);

        prog::state().language = std::uint8_t(language);
        h->showCategory(code);
        QStringList problems;
        int columnLefts = 0;
        QSize size;
        QSize screen;
        QStringList unreachable;
        ModalScript script;
        script.then(act([&](QDialog& w) {
            problems = clipped(w);
            save(w, QString("%1_%2_%3_x%4").arg(editor).arg(code).arg(language).arg(w.devicePixelRatio()));
            // Every field's prompt fits too: all boxes filled but that one.
            const QList<QLineEdit*> boxes = w.findChildren<QLineEdit*>();
            for (QLineEdit* missing : boxes) {
                for (QLineEdit* line : boxes)
                    line->setText(line == missing ? "" : "1");
                problems << clipped(w);
            }
            // What the event loop does before the first paint: the pending layouts and resizes.
            QCoreApplication::sendPostedEvents();
            auto* area = w.findChild<QScrollArea*>("boxArea");
            QSet<int> lefts;
            for (QLineEdit* line : w.findChildren<QLineEdit*>()) {
                if (line->isVisibleTo(&w) && line->parentWidget() == area->widget())
                    lefts.insert(line->x());
                // Every box can be brought into view.
                if (line->isVisibleTo(&w)) {
                    const QPoint centre = line->mapTo(area->widget(), line->rect().center());
                    area->ensureVisible(centre.x(), centre.y(), line->width() / 2 + 1, line->height() / 2 + 1);
                    const QRect inArea(line->mapTo(area->viewport(), QPoint(0, 0)), line->size());
                    if (!area->viewport()->rect().contains(inArea))
                        unreachable << line->objectName();
                }
            }
            columnLefts = int(lefts.size());
            size = w.size();
            screen = w.screen()->availableGeometry().size();
            for (const char* button : {"ftSave", "ftCancel"}) {
                auto* b = w.findChild<QWidget*>(button);
                if (!w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())))
                    unreachable << button;
            }
            w.reject();
        }));
        show(*h->editor(editor), "new");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(columnLefts, 1);
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height() - 40,
                 qPrintable(QString("%1x%2 on a screen of %3x%4").arg(size.width()).arg(size.height())
                                .arg(screen.width()).arg(screen.height())));
        QVERIFY2(unreachable.isEmpty(), qPrintable("out of reach: " + unreachable.join(", ")));
    }

    void picker_data()
    {
        QTest::addColumn<int>("language");
        for (int language : {1, 2, 3, 4, 5, 7, 8, 10, 11})
            QTest::addRow("%d", language) << language;
    }

    void picker()
    {
        QFETCH(int, language);
        prog::state().language = std::uint8_t(language);
        QStringList problems;
        ModalScript script;
        script.then([&](QDialog& w) {
            problems = clipped(w);
            save(w, QString("frmListMat_%1").arg(language));
            return modal::kCancel;
        });
        h->picker->chooseFromCategory(4, 4);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestEditorLayout)
#include "tst_editorlayout.moc"
