/*
 * Sends each modal dialog, message box and file picker down one of two paths. When
 * UiSeam::testAnswers() gives an object, the call is described as a TQuestion and the answer is
 * turned into the result the real window would have given; when it gives null, the Qt window is
 * shown. message() and question() end in run(), while the simple pickers share answeredPaths().
 */
#include "modal.h"

#include "core/uiseam.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace Modal {

namespace {

// The test's answer to a file picker; nothing when the person answers.
std::optional<QStringList> answeredPaths(UiSeam::TQuestion::TKind kind, const QString& caption,
                                         const QString& folder, const QString& filter)
{
    // An absent optional and an empty list mean different things: absent lets the caller open the
    // real picker, while an empty list is an answer, a cancelled picker, and no window may follow
    // it.
    UiSeam::ITestAnswers* answers = UiSeam::testAnswers();
    if (!answers)
        return std::nullopt;
    UiSeam::TQuestion question;
    question.kind = kind;
    question.title = caption;
    question.text = folder;
    question.filter = filter;
    return answers->answer(question).paths;
}

QString firstOf(const QStringList& paths)
{
    return paths.isEmpty() ? QString() : paths.first();
}

} // namespace

int run(QDialog& dialog)
{
    if (UiSeam::ITestAnswers* answers = UiSeam::testAnswers()) {
        UiSeam::TQuestion question;
        question.kind = UiSeam::TQuestion::Dialog;
        question.dialog = &dialog;
        question.title = dialog.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            question.text = box->text();
        const int result = answers->answer(question).result;
        // setResult() only stores the code, so that dialog.result() agrees with the returned
        // value; unlike done(), it emits neither accepted() nor finished().
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void show(QMessageBox* box)
{
    // The box must be allocated with new, since closing it deletes it. Under test answers it is
    // never shown or closed, hence the explicit delete below, and the caller's pointer is already
    // dangling when this returns.
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (UiSeam::ITestAnswers* answers = UiSeam::testAnswers()) {
        UiSeam::TQuestion question;
        question.kind = UiSeam::TQuestion::Message;
        question.dialog = box;
        question.title = box->windowTitle();
        question.text = box->text();
        answers->answer(question);
        delete box;
        return;
    }
    box->show();
}

QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int result = run(box);
    // Only a button that was offered is passed on. With Yes and No offered, a result of 1
    // (QDialog::Accepted) matches neither and becomes NoButton.
    return buttons.testFlag(QMessageBox::StandardButton(result)) ? QMessageBox::StandardButton(result)
                                                                 : QMessageBox::NoButton;
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (const auto paths = answeredPaths(UiSeam::TQuestion::OpenFile, caption, folder, filter))
        return firstOf(*paths);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (const auto paths = answeredPaths(UiSeam::TQuestion::OpenFiles, caption, folder, filter))
        return *paths;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (const auto paths = answeredPaths(UiSeam::TQuestion::SaveFile, caption, folder, filter))
        return firstOf(*paths);
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString existingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    if (const auto paths = answeredPaths(UiSeam::TQuestion::Folder, caption, folder, QString()))
        return firstOf(*paths);
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

QStringList fileDialog(QFileDialog& dialog)
{
    if (UiSeam::ITestAnswers* answers = UiSeam::testAnswers()) {
        UiSeam::TQuestion question;
        question.kind = dialog.acceptMode() == QFileDialog::AcceptSave ? UiSeam::TQuestion::SaveFile
                                                                       : UiSeam::TQuestion::OpenFile;
        question.dialog = &dialog;
        question.title = dialog.windowTitle();
        question.text = dialog.directory().path();
        // Joined with ";;", the separator the static pickers take, so a question's filter has the
        // same form whichever function asked it.
        question.filter = dialog.nameFilters().join(QStringLiteral(";;"));
        QStringList paths = answers->answer(question).paths;
        const QString suffix = dialog.defaultSuffix();
        for (QString& path : paths) {
            // With the default suffix xml, "book" becomes "book.xml" and "book.txt" stays as it
            // is. Empty paths are skipped, or they would turn into ".xml".
            if (!suffix.isEmpty() && !path.isEmpty() && QFileInfo(path).suffix().isEmpty())
                path += QLatin1Char('.') + suffix;
        }
        // Keeps the dialog's result in step with the list for a caller that checks it afterwards.
        // The paths themselves are only returned, not selected in the dialog.
        dialog.setResult(paths.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        return paths;
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace Modal
