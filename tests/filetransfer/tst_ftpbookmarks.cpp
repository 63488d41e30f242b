// The file manager's bookmarks: their stored form (exact bytes, damaged and
// truncated data), the options they live in, the "Add bookmark" and
// "Manage bookmarks" dialogs, and the window's Bookmarks menu and commands
// against the test Host (offscreen, dialogs through the seam).

#include "ftptestsupport.h"
#include "seamfixture.h"
#include "widgetgrab.h"

#include "filetransfer/ftpbookmarks.h"
#include "filetransfer/ui/ftpcreatebookmarkform.h"
#include "filetransfer/ui/ftpform.h"
#include "filetransfer/ui/ftpmanagebookmarksform.h"

#include "options/opts.h"
#include "widgets/apptheme.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using xvmtest::FtpHostFixture;
using xvmtest::SeamFixture;

namespace {

// Twenty seconds, the limit of the timed waits below and the pause the seam is given for file
// tasks. A wait that succeeds ends early.
constexpr int kWaitMs = 20000;

using Bookmarks = QList<TFtpBookmark>;

// Takes the highest byte first, with shifts of 24, 16, 8 and 0, so be32(2) gives 00 00 00 02. The
// tests build their expected bytes with it and not with the code under test.
QByteArray be32(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (24 - 8 * i)) & 0xff);
    return out;
}

// A data-stream string: its byte length, then UTF-16 big-endian.
QByteArray streamString(const QString& text)
{
    // Each UTF-16 unit counts as two bytes: "Docs" has the length 8, then 00 44 00 6f 00 63 00 73.
    QByteArray out = be32(quint32(text.size() * 2));
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xff));
    }
    return out;
}

// Gives the actions in menu order, with "|" for a separator, so one comparison checks texts, order
// and grouping.
QStringList menuTexts(const QMenu& menu)
{
    QStringList out;
    for (const QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

QTableWidget* table(TFtpManageBookmarksForm& form)
{
    return form.findChild<QTableWidget*>("twBookmarks");
}

// Gives each row as "name=path". Both cells of every row must hold an item, because the pointers
// are used unchecked.
QStringList rowsOf(TFtpManageBookmarksForm& form)
{
    QStringList out;
    QTableWidget* t = table(form);
    for (int row = 0; row < t->rowCount(); ++row)
        out << t->item(row, 0)->text() + "=" + t->item(row, 1)->text();
    return out;
}

// The button is found by object name and must exist. Qt ignores click() on a disabled button, so a
// test that expects no change passes whether the form disables the button or ignores the press.
void click(QWidget& form, const char* button)
{
    form.findChild<QPushButton*>(button)->click();
}

} // namespace

// Lets a data column carry a whole list of bookmarks. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Bookmarks)

class TstFtpBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedForm();
    void damagedData_data();
    void damagedData();
    void options();
    void createForm_data();
    void createForm();
    void manageForm();
    void manageFormAccept();
    void menu();
    void addBookmark_data();
    void addBookmark();

private:
    TFtpForm* open();

    // One folder serves the whole run, while the objects below are made anew for the tests that
    // use them.
    QTemporaryDir fHome;
    std::unique_ptr<TOpts> fOpts;
    std::unique_ptr<FtpHostFixture> fHost;
    std::unique_ptr<SeamFixture> fSeam;
    // Becomes null if the window is deleted elsewhere, so the delete in cleanup cannot hit it
    // twice.
    QPointer<TFtpForm> fForm;
};

void TstFtpBookmarks::initTestCase()
{
    qputenv("HOME", QFile::encodeName(fHome.path()));
    TAppTheme::init(TAppTheme::Light);
}

void TstFtpBookmarks::init()
{
    fOpts = std::make_unique<TOpts>();
    // TFtpBookmarks loads and saves through this global pointer, so what a test puts into fOpts is
    // what the dialogs and the menu see.
    GlobalViewer::Opt = fOpts.get();
    fSeam = std::make_unique<SeamFixture>();
    fSeam->setPause(UiSeam::TPause::FtpTaskWait, kWaitMs);
}

void TstFtpBookmarks::cleanup()
{
    // The window goes before the seam and the Host it was opened on, whose destructor waits for
    // holds on the connection to end. In tests that never called open() the window and the Host
    // are null, and these steps do nothing.
    delete fForm.data();
    fSeam.reset();
    fHost.reset();
    // Cleared before the options are freed, so the global never points at a deleted object.
    GlobalViewer::Opt = nullptr;
    fOpts.reset();
}

// Starts the Host here and not in init, so the tests of stored bytes and single dialogs run
// without one. Call it once per test: a second call would replace the Host under the window that
// is still open.
TFtpForm* TstFtpBookmarks::open()
{
    fHost = std::make_unique<FtpHostFixture>();
    fForm = new TFtpForm(fHost->connectionId(), nullptr);
    return fForm;
}

void TstFtpBookmarks::storedForm()
{
    // Version 20, big-endian: the count, then name and path per bookmark.
    const Bookmarks list{{"Docs", "/home/me/Docs"}, {"Ü", "C:\\Data"}};
    QByteArray expected = be32(2);
    // Together 70 bytes: 4 for the count, 12 and 30 for the first name and path, 6 and 18 for the
    // second. "Ü" is a single UTF-16 unit, so its length is 2.
    for (const TFtpBookmark& b : list)
        expected += streamString(b.name) + streamString(b.path);
    QCOMPARE(TFtpBookmarks::encode(list), expected);
    QCOMPARE(TFtpBookmarks::decode(expected), list);
    QCOMPARE(TFtpBookmarks::encode({}), be32(0));
    // No data at all, as opposed to a stored count of zero, also means no bookmarks.
    QVERIFY(TFtpBookmarks::decode({}).isEmpty());

    // What Qt's own stream of that version reads back.
    QByteArray bytes = TFtpBookmarks::encode(list);
    // A second, independent reader: the helpers above could share a wrong idea of the format with
    // the encoder, Qt's stream could not.
    QDataStream in(bytes);
    in.setVersion(20);
    qint32 count = 0;
    QString name;
    in >> count >> name;
    QCOMPARE(count, 2);
    QCOMPARE(name, QStringLiteral("Docs"));
}

// Each row pairs damaged bytes with the bookmarks that must survive. The rule is that complete
// pairs ahead of the damage are kept and the rest is dropped.
void TstFtpBookmarks::damagedData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Bookmarks>("loaded");
    const QByteArray one = streamString("a") + streamString("/a");
    const QByteArray two = streamString("b") + streamString("/b");
    QTest::newRow("zero count") << be32(0) + one << Bookmarks{};
    // As a signed 32-bit number these bytes are -1, so the complete bookmark behind them is not
    // read.
    QTest::newRow("negative count") << be32(0xffffffff) + one << Bookmarks{};
    QTest::newRow("count cut short") << QByteArray("\0\0", 2) << Bookmarks{};
    QTest::newRow("count says more") << be32(5) + one + two << Bookmarks{{"a", "/a"}, {"b", "/b"}};
    // The count is 2147483647, yet the end of the data decides how many bookmarks come back.
    QTest::newRow("huge count") << be32(0x7fffffff) + one << Bookmarks{{"a", "/a"}};
    // A name without its path is half a pair and is dropped.
    QTest::newRow("path cut off") << be32(2) + one + streamString("b") << Bookmarks{{"a", "/a"}};
    // Nine bytes are the whole name "b", which takes six, and three of the four length bytes of
    // its path.
    QTest::newRow("string cut inside") << be32(2) + one + two.left(9) << Bookmarks{{"a", "/a"}};
    // The length is 4294967294, one less than the mark QDataStream uses for a null string, so it
    // counts as a real size that the data cannot fill.
    QTest::newRow("string claims 4 GiB") << be32(2) + one + be32(0xfffffffe) + "\0a" << Bookmarks{{"a", "/a"}};
    // Three bytes cannot be whole UTF-16 units, so reading stops there and only the first bookmark
    // remains.
    QTest::newRow("odd string length") << be32(2) + one + be32(3) + "\0a\0" + streamString("/b")
                                       << Bookmarks{{"a", "/a"}};
}

void TstFtpBookmarks::damagedData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Bookmarks, loaded);
    QCOMPARE(TFtpBookmarks::decode(bytes), loaded);
    // The same through the options; the next save writes only those.
    fOpts->ftp_bookmarks = bytes;
    QCOMPARE(TFtpBookmarks::load(), loaded);
    TFtpBookmarks::save(TFtpBookmarks::load());
    QCOMPARE(TFtpBookmarks::decode(fOpts->ftp_bookmarks), loaded);
}

void TstFtpBookmarks::options()
{
    const Bookmarks list{{"one", "/1"}};
    TFtpBookmarks::save(list);
    QCOMPARE(fOpts->ftp_bookmarks, TFtpBookmarks::encode(list));
    QCOMPARE(TFtpBookmarks::load(), list);

    // Written to the options file and read back as Base64 text.
    QTemporaryDir folder;
    const QString file = folder.filePath("config.xml");
    {
        // The writer lives in its own block and is gone before a second object loads the file, so
        // the value compared below can only have come from disk. Its field is set directly because
        // TFtpBookmarks::save goes to the global options.
        TOpts written(file);
        written.ftp_bookmarks = TFtpBookmarks::encode(list);
        QVERIFY(written.save(true));
    }
    TOpts read(file);
    QVERIFY(read.load());
    QCOMPARE(TFtpBookmarks::decode(read.ftp_bookmarks), list);

    // Without options: nothing stored, nothing loaded, nothing breaks.
    GlobalViewer::Opt = nullptr;
    QVERIFY(TFtpBookmarks::load().isEmpty());
    TFtpBookmarks::save(list);
}

void TstFtpBookmarks::createForm_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("okEnabled");
    // Spaces around the texts do not block OK; they are trimmed from the results, giving "Docs"
    // and "/home/me/Docs".
    QTest::newRow("both") << "  Docs " << " /home/me/Docs  " << true;
    QTest::newRow("no title") << "" << "/a" << false;
    QTest::newRow("spaces for a title") << "   " << "/a" << false;
    // A tab counts as blank too, so this path is as good as empty.
    QTest::newRow("spaces for a path") << "a" << " \t " << false;
}

void TstFtpBookmarks::createForm()
{
    QFETCH(QString, title);
    QFETCH(QString, path);
    QFETCH(bool, okEnabled);
    TFtpCreateBookmarkForm form(QString(), QString(), nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Add bookmark"));
    QCOMPARE(form.size(), QSize(420, 140));
    QPushButton* ok = form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    // Both fields start empty, so OK must be off before anything is typed.
    QVERIFY(!ok->isEnabled());
    // Typed, and given to the constructor: the same.
    form.findChild<QLineEdit*>("edTitle")->setText(title);
    form.findChild<QLineEdit*>("edPath")->setText(path);
    QCOMPARE(ok->isEnabled(), okEnabled);
    TFtpCreateBookmarkForm given(title, path, nullptr);
    QCOMPARE(given.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->isEnabled(), okEnabled);
    QCOMPARE(given.bookmarkName(), title.trimmed());
    QCOMPARE(given.bookmarkPath(), path.trimmed());
}

void TstFtpBookmarks::manageForm()
{
    // Stored before the form is made, because the form shows the bookmarks that are stored at that
    // time.
    TFtpBookmarks::save({{"a", "/a"}, {"b", "/b"}, {"c", "/c"}});
    TFtpManageBookmarksForm form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Manage bookmarks"));
    QTableWidget* t = table(form);
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Path"));
    QCOMPARE(t->columnWidth(0), 160);
    QCOMPARE(rowsOf(form), (QStringList{"a=/a", "b=/b", "c=/c"}));

    // Nothing current: the buttons do nothing.
    t->setCurrentCell(-1, -1);
    click(form, "pbUp");
    click(form, "pbDown");
    click(form, "pbDelete");
    QCOMPARE(rowsOf(form), (QStringList{"a=/a", "b=/b", "c=/c"}));

    // Up on the first row and Down on the last change nothing.
    t->setCurrentCell(0, 1);
    click(form, "pbUp");
    QCOMPARE(rowsOf(form), (QStringList{"a=/a", "b=/b", "c=/c"}));
    t->setCurrentCell(2, 0);
    click(form, "pbDown");
    QCOMPARE(rowsOf(form), (QStringList{"a=/a", "b=/b", "c=/c"}));

    // Moving follows the row, in the same column.
    t->setCurrentCell(0, 1);
    // The current cell moves along with "a" to row 1, so the next press of Down moves "a" again,
    // to row 2, and not the row that took its place.
    click(form, "pbDown");
    QCOMPARE(rowsOf(form), (QStringList{"b=/b", "a=/a", "c=/c"}));
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(t->currentColumn(), 1);
    click(form, "pbDown");
    QCOMPARE(rowsOf(form), (QStringList{"b=/b", "c=/c", "a=/a"}));
    click(form, "pbUp");
    QCOMPARE(rowsOf(form), (QStringList{"b=/b", "a=/a", "c=/c"}));

    // The moves left "a" current in row 1, so that is the row that goes.
    click(form, "pbDelete");
    QCOMPARE(rowsOf(form), (QStringList{"b=/b", "c=/c"}));

    // Add opens the editor on a new empty name.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    click(form, "pbAdd");
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->currentRow(), 2);
    QCOMPARE(t->currentColumn(), 0);
    // An item view makes its cell editor a child of the viewport, so it is looked for there.
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), kWaitMs);
    editor->setText("Typed");
    QCoreApplication::processEvents();
    xvmtest::grabScreenForViewing(QStringLiteral("ftp-manage-bookmarks"));

    // Cancel keeps what was stored.
    form.reject();
    QCOMPARE(TFtpBookmarks::load().size(), 3);
}

void TstFtpBookmarks::manageFormAccept()
{
    // Each row tests one rule of accepting. "  second " goes because its trimmed path "/data"
    // equals "/Data" when case is ignored, and the earlier row wins; the next two go for an empty
    // name and a blank path.
    TFtpBookmarks::save({{"first", "/Data"}, {"  second ", " /data  "}, {"", "/x"}, {"y", "  "}, {"z", "/z"}});
    TFtpManageBookmarksForm form(nullptr);
    form.appendRow(" new ", " /new ");
    // A row added and never filled.
    click(form, "pbAdd");
    form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // Incomplete rows do not keep the dialog open; they are left out of what is stored.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(TFtpBookmarks::load(), (Bookmarks{{"first", "/Data"}, {"z", "/z"}, {"new", "/new"}}));
}

void TstFtpBookmarks::menu()
{
    TFtpForm* form = open();
    auto* menu = form->findChild<QMenu*>("menuBookmarks");
    QVERIFY(menu);
    // The menu is filled when it is about to show, so sending the signal by hand fills it without
    // opening it. With no bookmarks there is no separator either.
    emit menu->aboutToShow();
    QCOMPARE(menuTexts(*menu), (QStringList{"Add current folder...", "Manage bookmarks..."}));

    const QString remote = fHost->files->root();
    QDir().mkpath(remote + "/sub");
    TFtpBookmarks::save({{"Home", fHome.path()}, {"Sub", remote + "/sub"}});
    emit menu->aboutToShow();
    QCOMPARE(menuTexts(*menu), (QStringList{"Home", "Sub", "|", "Add current folder...", "Manage bookmarks..."}));
    // Again: rebuilt, not added to.
    emit menu->aboutToShow();
    // Two bookmarks, the separator and the two commands make five.
    QCOMPARE(menu->actions().size(), 5);

    // A bookmark takes the active pane there.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(form->remoteSide().view, &focus);
    menu->actions().at(1)->trigger();
    // Checked without a wait, so the move must be complete when trigger() returns. The place it
    // left is the one entry in the back history.
    QCOMPARE(form->remoteSide().path, remote + "/sub");
    QCOMPARE(form->remoteSide().backHistory.size(), 1);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->menuBar()->setActiveAction(menu->menuAction());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == menu, kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    xvmtest::grabScreenForViewing(QStringLiteral("ftp-bookmarks-menu"));
    menu->close();

    // Manage opens its dialog on the stored list.
    QStringList shown;
    // Queued before the action is triggered, because the dialog is answered during trigger(). Its
    // rows are copied inside the callback, while the dialog surely exists.
    fSeam->answerNext([&shown](const UiSeam::TQuestion& q) {
        if (auto* manage = qobject_cast<TFtpManageBookmarksForm*>(q.dialog))
            shown = rowsOf(*manage);
        return UiSeam::TAnswer{QDialog::Rejected, {}};
    });
    form->findChild<QAction*>("actionManageBookmarks")->trigger();
    QCOMPARE(shown, (QStringList{"Home=" + fHome.path(), "Sub=" + remote + "/sub"}));
}

void TstFtpBookmarks::addBookmark_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("folder"); // "" for the computer root
    QTest::addColumn<QString>("proposed");
    // HOME is a placeholder that the test replaces with the path of its own home folder.
    QTest::newRow("local folder") << true << "HOME/a" << "a";
    // A root has no last folder name to offer, so the proposed title is empty.
    QTest::newRow("local root") << true << "/" << "";
    QTest::newRow("local computer root") << true << "" << "";
    QTest::newRow("remote drive root") << false << "C:\\" << "";
    QTest::newRow("remote drive folder") << false << "C:\\Data" << "Data";
    QTest::newRow("remote computer root") << false << "" << "";
}

void TstFtpBookmarks::addBookmark()
{
    QFETCH(bool, local);
    QFETCH(QString, folder);
    QFETCH(QString, proposed);
    QDir().mkpath(fHome.path() + "/a");
    TFtpForm* form = open();
    // Drive C of the Host is its temporary folder, so "C:\Data" is the Data folder made on the
    // next line.
    fHost->files->setDrives({{'C', fHost->files->root()}});
    QDir().mkpath(fHost->files->root() + "/Data");
    TFtpForm::TPane& pane = local ? form->localSide() : form->remoteSide();
    // An empty folder in the data stands for the list of drives, which the window reaches by the
    // special path ":COMPUTER:".
    form->navigate(pane, folder.isEmpty() ? QStringLiteral(":COMPUTER:") : QString(folder).replace("HOME", fHome.path()));
    QFocusEvent focus(QEvent::FocusIn);
    // Adding a bookmark takes the folder of the active pane, so the pane under test gets the focus
    // first.
    QApplication::sendEvent(pane.view, &focus);

    if (folder.isEmpty()) {
        form->findChild<QAction*>("actionAddBookmark")->trigger();
        // The message is the only thing asked: at the computer root there is no folder to store,
        // and the add dialog does not open.
        QCOMPARE(fSeam->asked().size(), 1);
        QCOMPARE(fSeam->asked().first().title, QStringLiteral("Bookmarks"));
        QCOMPARE(fSeam->asked().first().text, QStringLiteral("Open a folder first."));
        QVERIFY(TFtpBookmarks::load().isEmpty());
        return;
    }

    // Cancelled: nothing stored.
    QString title;
    QString path;
    fSeam->answerNext([&](const UiSeam::TQuestion& q) {
        title = q.dialog->findChild<QLineEdit*>("edTitle")->text();
        path = q.dialog->findChild<QLineEdit*>("edPath")->text();
        return UiSeam::TAnswer{QDialog::Rejected, {}};
    });
    // Runs the dialog to its end through the queued answer, so title and path are filled when it
    // returns.
    form->onAddBookmark();
    QCOMPARE(title, proposed);
    QCOMPARE(path, pane.path);
    QVERIFY(TFtpBookmarks::load().isEmpty());

    // Accepted twice with the same folder: two bookmarks, trimmed.
    for (int i = 0; i < 2; ++i) {
        fSeam->answerNext([](const UiSeam::TQuestion& q) {
            // Only the title is changed; the path stays as the dialog proposed it and is stored
            // that way.
            q.dialog->findChild<QLineEdit*>("edTitle")->setText("  Mine  ");
            return UiSeam::TAnswer{QDialog::Accepted, {}};
        });
        form->onAddBookmark();
    }
    // Adding keeps a second bookmark with the same path, unlike accepting the manage dialog, which
    // drops repeated paths.
    QCOMPARE(TFtpBookmarks::load(), (Bookmarks{{"Mine", pane.path}, {"Mine", pane.path}}));

    if (local) {
        // The dialog as a person sees it.
        TFtpCreateBookmarkForm shown(proposed, pane.path, form);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        xvmtest::grabScreenForViewing(QStringLiteral("ftp-add-bookmark-") + QTest::currentDataTag());
    }
}

// Creates the QApplication that the widgets need and runs the private slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstFtpBookmarks)
#include "tst_ftpbookmarks.moc"
