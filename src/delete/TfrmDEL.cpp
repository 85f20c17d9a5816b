/*
 * A modal dialog that offers or refuses the delete of the focused row in the list named by the
 * program's current code. Each time it is shown, FormShow() finds the target, runs the reference
 * checks through prepareDelete() and keeps the delete statements in m_statements. The window then
 * shows either the verdict alone or, taller, the reasons in MemoDel. The first button, or Enter
 * when the delete is permitted, runs those statements through the data module and closes with
 * modal::kConfirm. The second button, Escape, Enter on a refusal and the window's close button all
 * close with modal::kCancel.
 */
#include "delete/TfrmDEL.h"

#include "app/Messages.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/References.h"
#include "delete/DeleteTargets.h"
#include "delete/ReferenceChecks.h"
#include "i18n/Terms.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kWidth = 409;
constexpr int kOfferHeight = 144;   // the verdict alone
constexpr int kRefusalHeight = 290; // the verdict and the reasons
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
// With eight referring materials, five are named and one more line reports the other three.
constexpr int kNamedReferrers = 5; // referring materials named below the reasons
} // namespace

TfrmDEL::TfrmDEL(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDEL"));

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Image4->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont verdict = Label1->font();
    verdict.setBold(true);
    Label1->setFont(verdict);

    MemoDel = new QPlainTextEdit(this);
    MemoDel->setObjectName(QStringLiteral("MemoDel"));
    MemoDel->setReadOnly(true);
    MemoDel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);

    FtSpeedButton1 = new TFtSpeedButton(Panel1);
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    controls::applyLightRedLook(*FtSpeedButton1);
    FtSpeedButton2 = new TFtSpeedButton(Panel1);
    FtSpeedButton2->setObjectName(QStringLiteral("FtSpeedButton2"));
    controls::applySkyBlueLook(*FtSpeedButton2);
    for (TFtSpeedButton* button : {FtSpeedButton1, FtSpeedButton2})
        button->setMinimumSize(kButtonWidth, kButtonHeight);

    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->setSpacing(24);
    buttons->addStretch();
    buttons->addWidget(FtSpeedButton1);
    buttons->addWidget(FtSpeedButton2);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(Image4);
    top->addWidget(Label1, 1);
    top->addSpacing(32); // as wide as the picture, so the verdict sits in the middle of the window

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top, 1);
    layout->addWidget(MemoDel, 3);
    layout->addWidget(Panel1);

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TfrmDEL::FtSpeedButton1Click);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TfrmDEL::FtSpeedButton2Click);
    // This is the offer's size until FormShow() sets the size for the verdict it reaches.
    setFixedSize(kWidth, kOfferHeight);
}

// Closing the window, like the cancel button, ends with modal::kCancel, so the caller can tell it
// apart from a confirmed delete.
void TfrmDEL::reject() { done(modal::kCancel); }

void TfrmDEL::showEvent(QShowEvent* event)
{
    // FormShow() runs first so the window has its final fixed size before it is centred using
    // width() and height().
    FormShow();
    QDialog::showEvent(event);
    // Centred on the desktop, whatever window opened it.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmDEL::FormShow()
{
    const std::optional<deltarget::Target> target = deltarget::targetFor(prog::state().currentCode);
    setWindowTitle(i18n::term(27) + QStringLiteral(": ") + (target ? deltarget::captionPart(*target) : QString()));
    FtSpeedButton1->setCaption(i18n::term(27));
    FtSpeedButton2->setCaption(i18n::term(52));

    // Cleared on every show, so statements kept from an earlier permitted delete never carry over
    // into a refusal. The memo starts with one line of text, and reasons are appended below it.
    m_statements.clear();
    MemoDel->setPlainText(i18n::term(99));
    m_deletePermitted = target && prepareDelete(*target);

    // A missing target or row, a check that could not run and a found reference all end here as a
    // refusal, which shows the memo and disables the delete button.
    if (m_deletePermitted) {
        Label1->setText(i18n::term(98));
        setFixedSize(kWidth, kOfferHeight);
        MemoDel->hide();
    } else {
        Label1->setText(i18n::term(100));
        setFixedSize(kWidth, kRefusalHeight);
        MemoDel->show();
    }
    FtSpeedButton1->setEnabled(m_deletePermitted);
}

bool TfrmDEL::prepareDelete(const deltarget::Target& target)
{
    using deltarget::Kind;
    TDataMod* data = app::windows().DataMod;
    if (!data)
        return false;
    // The target holds a pointer to a member of the data module, so the list is picked from the
    // live module here.
    const DataSet& list = *(data->*(target.list));
    if (list.currentRow() < 0)
        return false; // no row: nothing to delete
    // The focused row's key, read from the target's key field: ID_MATERIAL, ID_DOP_MAT,
    // ID_PROIZVODIT_OTKR or ID_DIAPAZON_OTKR.
    const qint64 key = list.fieldInteger(target.keyField);

    std::optional<QString> reasons;
    switch (target.kind) {
    case Kind::Material:
    case Kind::Fitting:
        reasons = refcheck::check_material_use(*data, target.mode, key);
        break;
    case Kind::Producer:
        reasons = refcheck::check_producer_use(*data, key);
        break;
    case Kind::SubListRow:
    case Kind::OpeningRange:
        reasons = QString(); // rows that nothing refers to
        break;
    }
    if (!reasons)
        return false; // a check could not run (already reported): not known to be free
    if (!reasons->isEmpty()) {
        MemoDel->appendPlainText(*reasons);
        // Only material checks name the referring materials; a producer's reason stands alone.
        if (target.kind == Kind::Material || target.kind == Kind::Fitting)
            nameReferrers(*data, key);
        return false;
    }
    // m_kind is kept for the confirm step, which words an InUse refusal differently for a
    // producer.
    m_statements = deltarget::deleteStatements(target.kind, key);
    m_kind = target.kind;
    return true;
}

void TfrmDEL::nameReferrers(TDataMod& data, qint64 key)
{
    // Which materials are in the way, so the user knows where to go first.
    std::unique_ptr<DataSet> users(refs::makeWhereUsedList(data.connectionName(), nullptr));
    refs::setWhereUsedKey(*users, key);
    // A list that fails to open or finds no rows adds nothing, leaving the reasons alone in the
    // memo.
    if (!users->open() || users->recordCount() == 0)
        return;
    const int category = users->fieldIndex(QStringLiteral("name_kategor"));
    const int name = users->fieldIndex(QStringLiteral("name_ref"));
    // std::min keeps the named list to at most kNamedReferrers rows.
    const int shown = std::min(users->recordCount(), kNamedReferrers);
    for (int row = 0; row < shown; ++row)
        MemoDel->appendPlainText(users->text(row, category) + QStringLiteral(": ") + users->text(row, name));
    if (users->recordCount() > shown)
        MemoDel->appendPlainText(i18n::term(384).arg(QLocale().toString(users->recordCount() - shown)));
}

void TfrmDEL::keyPressEvent(QKeyEvent* event) { FormKeyDown(event); }

void TfrmDEL::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter confirms what the delete button offers; on a refusal it only closes.
        if (m_deletePermitted)
            FtSpeedButton1Click();
        else
            FtSpeedButton2Click();
        break;
    case Qt::Key_Escape:
        FtSpeedButton2Click();
        break;
    default:
        // Other keys are ignored, so they pass on to the parent widget; QDialog's own key handling
        // is not called.
        event->ignore();
        break;
    }
}

void TfrmDEL::FtSpeedButton1Click()
{
    // Guards against a call after a refused show, when m_statements was left empty.
    if (!m_deletePermitted)
        return;
    // A refused statement changes nothing and the caller refreshes its list either way.
    // The data module reports failures itself, all but those where another workstation
    // got in the way, which are told here.
    const TDataMod::WriteResult result = app::windows().DataMod->runChecked(m_statements);
    if (result.refusal.kind == catalogrule::Kind::InUse) {
        // A reference appeared after the checks above ran: the catalog refused the delete.
        app::showMessage(i18n::term(326) + QStringLiteral("\n")
                         + (m_kind == deltarget::Kind::Producer ? i18n::term(101)
                                                               : refcheck::placeText(result.refusal.place)));
    } else if (result.refusal) {
        app::showMessage(catalogrule::messageFor(result.refusal));
    }
    // The dialog closes with modal::kConfirm even when the write was refused, after the message
    // has been shown.
    done(modal::kConfirm);
}

void TfrmDEL::FtSpeedButton2Click() { done(modal::kCancel); }
