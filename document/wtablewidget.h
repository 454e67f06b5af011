#pragma once
// The table widget of every document tab and of several dialogs: a
// QTableWidget with a context menu of fixed and six custom actions. The
// owner connects the actions; the widget only decides what the menu offers.

#include <QTableWidget>
#include <QString>
#include <array>

class QAction;
class QMenu;

class WTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit WTableWidget(QWidget* parent = nullptr);
    ~WTableWidget() override;

    void setCustomAction1(const QString& text) { setCustom(0, text); }
    void setCustomAction2(const QString& text) { setCustom(1, text); }
    void setCustomAction3(const QString& text) { setCustom(2, text); }
    void setCustomAction4(const QString& text) { setCustom(3, text); }
    void setCustomAction5(const QString& text) { setCustom(4, text); }
    void setCustomAction6(const QString& text) { setCustom(5, text); }
    void hideSelectedActions() { hideSelected = true; }
    void hideTableActions() { hideTable = true; }
    void hideProgramActions() { hideProgram = true; }
    void setSavePrintMenuOnly();
    void disableContextMenu() { menuDisabled = true; }

    QAction* newRowAction;
    QAction* progSelAction;
    QAction* readSelAction;
    QAction* progTblAction;
    QAction* readTblAction;
    QAction* customAction1;
    QAction* customAction2;
    QAction* customAction3;
    QAction* customAction4;
    QAction* customAction5;
    QAction* customAction6;
    QAction* parseStatusAction;
    QAction* printAction;
    QAction* saveAction;

    // The actions the menu would offer for a click on row (separators as null).
    QList<QAction*> menuActions(int row) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setCustom(int i, const QString& text);
    void retranslateActions();
    QAction* custom(int i) const;

    std::array<bool, 6> customShown{};
    bool hideSelected = false;
    bool hideTable = false;
    bool hideProgram = false;
    bool savePrintOnly = false;
    bool menuDisabled = false;
    std::array<QString, 6> customText;
};
