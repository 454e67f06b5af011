/*
 * Drives the link layer's widget adapters and message-box prompts with real Qt widgets and checks
 * what ends up on them. The first tests send text and numbers through the adapters and read the
 * label, view, bar or dialog back; since an adapter may hold a value for an interval, some checks
 * wait on the event loop. The modal tests queue a zero-delay timer before a blocking call, and its
 * lambda then runs inside the dialog's own event loop and plays the user. Link timings are set
 * through a free function, not per adapter, so the test that changes them restores the defaults.
 */
#include "link/linkfeedback.h"
#include "link/linkstate.h"
#include "link/ui/linkwidgets.h"
#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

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
        QCOMPARE(linkText(&label), labelSink); // made once, reused

        linkText(&view)->setText(QStringLiteral("Tryout 1"));
        QCOMPARE(view.toPlainText(), QStringLiteral("Tryout 1"));

        ProgressSink *progress = linkProgress(&bar);
        QCOMPARE(progress->maximum(), 10);
        progress->setValue(3);
        QCOMPARE(bar.value(), 3);
        // Right after the last value: shown once the interval has passed.
        progress->reset();
        // A reset QProgressBar holds the value one below its minimum, here 0 - 1 = -1. The macro
        // runs the event loop until the held-back reset arrives.
        QTRY_COMPARE(bar.value(), bar.minimum() - 1);

        LinkFeedback *feedback = linkFeedback(&dialog);
        QVERIFY(!feedback->cancelled());
        feedback->setBusyText(QStringLiteral("busy"));
        QCOMPARE(dialog.labelText(), QStringLiteral("busy"));
        // No event loop runs between cancel() and the next check, so the adapter must know of the
        // cancel at once.
        dialog.cancel();
        QVERIFY(feedback->cancelled());
    }

    // A stream that reports every line: the widgets take the first at once,
    // then at most one value an interval, and the newest once it has
    // passed; a value the dialog sets meanwhile is not overwritten.
    void streamShownAsAScreenShowsIt()
    {
        LinkTimings timings;
        timings.showEveryMs = 100;
        setLinkTimings(timings);
        QLabel label;
        QProgressBar bar;
        // The range has to hold every value the loop sends, because QProgressBar ignores a
        // setValue outside its range.
        bar.setRange(0, 100000);
        int changes = 0;
        // QProgressBar emits this only when its value really changes, so the counter tells how
        // many of the 20000 values reached the bar.
        connect(&bar, &QProgressBar::valueChanged, this, [&changes] { ++changes; });
        TextSink *text = linkText(&label);
        ProgressSink *progress = linkProgress(&bar);
        QElapsedTimer clock;
        clock.start();
        for (int line = 1; line <= 20000; ++line) {
            text->setText(QString::number(line));
            progress->setValue(line);
            // The first value may not wait for an interval, so it is checked before the second is
            // sent.
            if (line == 1) {
                QCOMPARE(label.text(), QStringLiteral("1"));
                QCOMPARE(bar.value(), 1);
            }
        }
        const qint64 ran = clock.elapsed();
        // The bound is the first value, one for each full interval and one spare: a loop of 250 ms
        // allows 250 / 100 + 2 = 4 changes.
        QVERIFY2(changes <= ran / timings.showEveryMs + 2,
                 qPrintable(QStringLiteral("%1 in %2 ms").arg(changes).arg(ran)));
        // The newest value may still be held when the loop ends, so this waits for it. The bar
        // gets no wait of its own and must have caught up by the time the label has.
        QTRY_COMPARE(label.text(), QStringLiteral("20000"));
        QCOMPARE(bar.value(), 20000);

        // With a full interval behind them, "shown" and 7 go straight through, while "waiting" and
        // 8, sent right after, are held back.
        QTest::qWait(timings.showEveryMs);
        text->setText(QStringLiteral("shown"));
        progress->setValue(7);
        text->setText(QStringLiteral("waiting"));
        progress->setValue(8);
        // These two writes go to the widgets directly, past the adapters, while a value is still
        // pending in each.
        label.setText(QStringLiteral(" OK"));
        bar.reset();
        // Three intervals are enough for a pending value to be written if it were not dropped, so
        // an unchanged label and bar prove that it was.
        QTest::qWait(3 * timings.showEveryMs);
        QCOMPARE(label.text(), QStringLiteral(" OK"));
        QCOMPARE(bar.value(), bar.minimum() - 1);
        setLinkTimings(LinkTimings());
    }

    void noWidgetNoAdapter()
    {
        // linkText is overloaded on the widget type, so the casts choose which overload gets the
        // null pointer.
        QVERIFY(!linkText(static_cast<QLabel *>(nullptr)));
        QVERIFY(!linkText(static_cast<QPlainTextEdit *>(nullptr)));
        QVERIFY(!linkProgress(nullptr));
        QVERIFY(!linkFeedback(nullptr));
    }

    void messageBoxAnswers()
    {
        MessageBoxPrompts boxes;
        // Queued before the call because information() blocks until the box is answered. The
        // clicked button differs from the default Yes, so the answer can only come from the click.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    box->button(QMessageBox::YesToAll)->click();
        });
        QCOMPARE(boxes.information(QStringLiteral("t"), QStringLiteral("x"),
                                   Prompts::Yes | Prompts::YesToAll | Prompts::No, Prompts::Yes),
                 Prompts::YesToAll);
    }

    // A question with the caller's buttons: the box shows their texts, the
    // default one first in focus, and answers the index of the one clicked;
    // Escape declines with the last one.
    void choiceBoxAnswers_data()
    {
        QTest::addColumn<QString>("press"); // a button's text, or "Escape"
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << "Void Bon" << 0;
        QTest::newRow("last") << "Don't do anything" << 1;
        QTest::newRow("escape") << "Escape" << 1;
    }
    void choiceBoxAnswers()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QWidget owner;
        ChoiceRequest r;
        r.parent = &owner;
        r.title = QStringLiteral("Ledvar");
        r.text = QStringLiteral("Previous Fiscal Bon is not closed.");
        r.buttons = QStringList{QStringLiteral("Void Bon"), QStringLiteral("Don't do anything")};
        // An index into buttons, here "Don't do anything". It is also the last button, the one
        // Escape stands for.
        r.defaultButton = 1;
        QStringList shown;
        QString title, text, byDefault;
        QWidget *parent = nullptr;
        // The lambda only records what it sees, and the comparisons follow once the box is closed:
        // a failing QCOMPARE in here would return from the lambda alone and leave the box open.
        // The captured locals outlive the blocking call.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            parent = box->parentWidget();
            byDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton *b : box->buttons())
                shown << b->text();
            if (press == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *b : box->buttons())
                if (b->text() == press)
                    b->click();
        });
        MessageBoxPrompts boxes;
        QCOMPARE(boxes.choice(r), answer);
        QCOMPARE(title, r.title);
        QCOMPARE(text, r.text);
        QCOMPARE(parent, &owner);
        // Sorted so that the check does not depend on the order in which the box lists its
        // buttons.
        shown.sort();
        QCOMPARE(shown, (QStringList{"Don't do anything", "Void Bon"}));
        QCOMPARE(byDefault, QStringLiteral("Don't do anything"));

        // Nobody watching: the default button.
        Prompts headless;
        QCOMPARE(headless.choice(r), 1);
    }

    // A save chooser as the program shows it: its own dialog, overwriting
    // confirmed, the caller's texts, the default suffix following the type.
    void saveChooserAsAsked()
    {
        // A fresh folder holds no "DT1_PLU Codes.xml", so accepting the dialog later raises no
        // overwrite question that would block the test.
        QTemporaryDir folder;
        QWidget owner;
        ChooserRequest r;
        r.kind = ChooserRequest::SaveFile;
        r.parent = &owner;
        r.title = QStringLiteral("Export");
        r.start = folder.path();
        r.fileName = QStringLiteral("DT1_PLU Codes");
        r.filter = QStringLiteral("XML files (*.xml);;CSV files (*.csv)");
        r.defaultSuffix = QStringLiteral("xml");
        r.suffixFollowsFilter = true;
        r.places = QStringList{folder.path()};
        r.acceptText = QStringLiteral("Save");
        r.rejectText = QStringLiteral("Cancel");

        QFileDialog dialog;
        // The set-up is applied to a dialog that is never shown, so each option can be read back
        // without a modal loop.
        MessageBoxPrompts::setUpChooser(dialog, r);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export"));
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("Save"));
        QCOMPARE(dialog.nameFilters(), (QStringList{"XML files (*.xml)", "CSV files (*.csv)"}));
        QCOMPARE(dialog.sidebarUrls(), ChooserRequest::systemPlaces() << QUrl::fromLocalFile(folder.path()));
        QCOMPARE(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
        // The requested name has no extension; the default suffix xml completes it.
        QCOMPARE(dialog.selectedFiles().value(0), folder.filePath(QStringLiteral("DT1_PLU Codes.xml")));
        // Found by the object name Qt gives the combo box in its own dialog; a native dialog would
        // have no such child.
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setCurrentIndex(1);
        // setCurrentIndex does not emit activated or textActivated, which Qt keeps for a choice
        // made by the user, so both are emitted by hand. The second filter's pattern *.csv then
        // gives the suffix csv.
        emit types->activated(1); // as the user chooses it
        emit types->textActivated(types->itemText(1));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("csv"));

        // Shown and accepted, it answers the file; cancelled, nothing.
        MessageBoxPrompts boxes;
        QTimer::singleShot(0, [] {
            // QFileDialog::accept is protected, but QDialog declares it public and virtual: the
            // cast lets the call compile, and it still runs the file dialog's override.
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                static_cast<QDialog *>(d)->accept(); // the dialog's own checks run
        });
        QCOMPARE(boxes.choose(r), folder.filePath(QStringLiteral("DT1_PLU Codes.xml")));
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        QCOMPARE(boxes.choose(r), QString());
        // Both choose() calls had owner as parent, so a dialog they did not destroy would still be
        // found here and would live as long as owner.
        QVERIFY(owner.findChildren<QFileDialog *>().isEmpty());
    }

    void filterSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("xml") << "XML files (*.xml)"
                             << "xml";
        // The suffix comes from the pattern in brackets, so the wording before it may be in any
        // language.
        QTest::newRow("translated") << "Fichiers CSV (*.csv)"
                                    << "csv";
        // A wildcard extension names no single suffix, so the result is empty, as it is for a
        // filter without a pattern.
        QTest::newRow("all files") << "All files (*.*)"
                                   << "";
        QTest::newRow("no pattern") << "Everything"
                                    << "";
    }
    void filterSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(ChooserRequest::suffixOfFilter(filter), suffix);
    }
};

// Widgets need a QApplication, which this main creates. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLinkWidgets)
#include "tst_linkwidgets.moc"
