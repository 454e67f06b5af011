/*
 * Puts real Qt widgets behind the link's text, progress and feedback interfaces and checks that
 * what goes in on one side shows on the other. The adapters come from free functions that take a
 * widget and give back a pointer, or null for a null widget. The last case answers a real message
 * box with a click, so the main macro is the one that makes a full widget application.
 */
#include <QtTest>
#include "link/linkfeedback.h"
#include "link/linkwidgets.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>

class TestLinkWidgets : public QObject
{
    Q_OBJECT
private slots:
    void adaptersDriveTheirWidgets()
    {
        QLabel label;
        QPlainTextEdit view;
        QProgressBar bar;
        bar.setRange(0, 10);
        QProgressDialog dialog;

        TextSink *labelSink = linkText(&label);
        labelSink->setText(QStringLiteral("line"));
        QCOMPARE(label.text(), QStringLiteral("line"));
        QCOMPARE(linkText(&label), labelSink);    // made once, reused

        linkText(&view)->setText(QStringLiteral("Tryout 1"));
        QCOMPARE(view.toPlainText(), QStringLiteral("Tryout 1"));

        ProgressSink *progress = linkProgress(&bar);
        QCOMPARE(progress->maximum(), 10);
        progress->setValue(3);
        QCOMPARE(bar.value(), 3);
        progress->reset();
        // A reset bar stands one below its minimum: 0 - 1 = -1.
        QCOMPARE(bar.value(), bar.minimum() - 1);

        LinkFeedback *feedback = linkFeedback(&dialog);
        QVERIFY(!feedback->cancelled());
        feedback->setBusyText(QStringLiteral("busy"));
        QCOMPARE(dialog.labelText(), QStringLiteral("busy"));
        dialog.cancel();
        QVERIFY(feedback->cancelled());
    }

    void noWidgetNoAdapter()
    {
        // The casts choose the overload; a bare nullptr would fit both.
        QVERIFY(!linkText(static_cast<QLabel *>(nullptr)));
        QVERIFY(!linkText(static_cast<QPlainTextEdit *>(nullptr)));
        QVERIFY(!linkProgress(nullptr));
        QVERIFY(!linkFeedback(nullptr));
    }

    void messageBoxAnswers()
    {
        MessageBoxPrompts boxes;
        // information() returns only once a button is pressed, so the click is queued first and
        // runs while the box waits.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    box->button(QMessageBox::YesToAll)->click();
        });
        QCOMPARE(boxes.information(QStringLiteral("t"), QStringLiteral("x"),
                                   Prompts::Yes | Prompts::YesToAll | Prompts::No, Prompts::Yes),
                 Prompts::YesToAll);
    }
};

QTEST_MAIN(TestLinkWidgets)
#include "tst_linkwidgets.moc"
