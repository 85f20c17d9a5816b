#pragma once
// The program's only non-modal window: the menu of categories, the caption bar
// naming the current category, and the frame area in which every category
// view lives; one of them is in front at a time.
//
// The current code (which list the commands act on) is prog::state().currentCode;
// it plays the role of the frame area's tag.

#include <QMainWindow>

class CatalogStatus;
class DataGrid;
class DataSet;
class ListFrame;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class TDataMod;
class TFtPanel;
class TFtSpeedButton;
class TFrameConsole;
class TFrameFurnitura;
class TFrameImpost;
class TFrameOneGrid;
class TFrameOtliv;
class TFramePetli;
class TFramePLZAP;
class TFramePorog;
class TFramePRZAP;
class TFrameRama;
class TFrameSetka;
class TFrameStvorka;
class TFrameUsilitel;
class TFrameZamok;
class TFrameZATRATI;
namespace finding {
class Finder;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Takes the data module given, else app::windows().DataMod; without either
    // the frames stay unbound until setDataModule(). Reads the settings file.
    explicit TfrmMain(TDataMod* dataMod = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void setDataModule(TDataMod* dataMod);
    TDataMod* dataModule() const { return m_data; }

    // Shows the view of a current code: caption, column captions, the list's
    // statement, the frame in front with its command states. Codes without a
    // view change nothing.
    void Otobragenie_Frame(int code);

    // The command-state rule: add always enabled; edit and delete (buttons and
    // popup items) enabled exactly when the list has a row.
    void OnEnterDBGrid(TFtSpeedButton* add, TFtSpeedButton* edit, TFtSpeedButton* del, DataSet* list,
                       QAction* item1, QAction* item2, QAction* item3);
    // Brings a frame up for the category the view has prepared.
    void ActivateFrameList(QWidget* frame, DataSet* list, DataGrid* grid, TFtSpeedButton* add,
                           TFtSpeedButton* edit, TFtSpeedButton* del, QAction* item1, QAction* item2,
                           QAction* item3, QAction* refresh);
    void SetFrameButtonHints(TFtSpeedButton* add, TFtSpeedButton* edit, TFtSpeedButton* del);

    // True when the name may be used for the row with ownKey (0 for a new row).
    bool proverka_unique_material(const QString& table, const QString& keyColumn, const QString& nameColumn,
                                  const QString& value, qint64 ownKey);
    // The typed number with its first comma turned into a point.
    QString converttodot(const QString& text);

    // Checks the current language's item and sets every menu caption.
    void localization_menu();

    // Menu
    QMenuBar* MMenu;
    QMenu* Materials1;
    QAction* Rama1;
    QAction* Impost1;
    QAction* Stvorka1;
    QAction* N3;
    QAction* Usilitel1;
    QAction* Uplotnenie1;
    QAction* Kapelnic1;
    QAction* Shurup1;
    QAction* Ruchka1;
    QAction* Zamok1;
    QAction* Podokon1;
    QAction* Otliv1;
    QAction* MP1;
    QAction* MKVA1;
    QAction* KG1;
    QAction* SHT1;
    QAction* Furnitura1;
    QAction* Petli1;
    QAction* Setka1;
    QMenu* PRZAP1;
    QAction* Steklopaket1;
    QAction* Steklo1;
    QAction* Distancia1;
    QAction* Ugolok1;
    QAction* PLZAP1;
    QAction* Shtapik1;
    QAction* Porog1;
    QMenu* Posicia1;
    QAction* Console1;
    QAction* Zatrati1;
    QMenu* Options1;
    QAction* Settings1;
    QMenu* Language1;
    QAction* Bulgarian1;
    QAction* Dutch1;
    QAction* English1;
    QAction* French1;
    QAction* German1;
    QAction* Russian1;
    QAction* Swedish1;
    QAction* Turkish1;
    QAction* Ukrainian1;
    QMenu* Help1;
    QAction* Manual1;
    QAction* www1;
    QAction* N1;
    QAction* About1;

    // Caption bar, frame area, status bar
    TFtPanel* pnlKategor;
    QLabel* Label1;
    QStackedWidget* pnlFrame;
    QStatusBar* StatusBar1;

    // Category views
    TFrameRama* FrameRama1;
    TFrameImpost* FrameImpost1;
    TFrameStvorka* FrameStvorka1;
    TFrameUsilitel* FrameUsilitel1;
    TFrameOneGrid* FrameOneGrid1;
    TFramePetli* FramePetli1;
    TFrameZamok* FrameZamok1;
    TFrameFurnitura* FrameFurnitura1;
    TFrameSetka* FrameSetka1;
    TFramePRZAP* FramePRZAP1;
    TFramePLZAP* FramePLZAP1;
    TFramePorog* FramePorog1;
    TFrameConsole* FrameConsole1;
    TFrameZATRATI* FrameZATRATI1;
    TFrameOtliv* FrameOtliv1;

    // The status bar's catalog and row counts; the finding commands (Ctrl+U, Ctrl+Shift+F).
    CatalogStatus* status() const { return m_status; }
    finding::Finder* finder() const { return m_finder; }
    QAction* WhereUsed1;
    QAction* FindAll1;
    // The view last shown (its current code; 13 for the fittings view).
    int shownCode() const { return m_shownCode; }

    // Menu handlers
    void categoryClick(int code); // every category item: current code, then the view
    void Furnitura1Click();
    void languageClick(int language); // every language item
    void Settings1Click();
    void About1Click();
    void Manual1Click();
    void www1Click();

    // The design placement, used when the settings file gives none.
    static constexpr int kDesignLeft = 262;
    static constexpr int kDesignTop = 160;
    static constexpr int kDesignWidth = 696;
    static constexpr int kDesignHeight = 480;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenu();
    void createFrames();
    void FormCreate();
    void FormShow();
    void FormActivate(); // the welcome window at the first activation
    // After a language switch: title, menu, every frame, then the view shown again.
    void applyLanguage();
    // The settings record from the window's placement and the program state; then the file.
    void writeSettingsAtExit();
    void showConsole(); // the console view (code 49): three positions, not a list

    TDataMod* m_data = nullptr;
    QList<ListFrame*> m_listFrames;
    QString m_settingsProblem; // told to the user once the window is up
    CatalogStatus* m_status = nullptr;
    finding::Finder* m_finder = nullptr;
    int m_shownCode = 0;
    bool m_shown = false;
};
