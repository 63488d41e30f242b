#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QFileDialog;
class QWidget;

// The widget side of the seam for questions to the person (core/uiseam.h):
// every window runs its modal dialogs, message boxes, questions and file
// pickers through these functions. In the program they show the window and
// wait for the person, exactly as exec() and QFileDialog do; under a test's
// answers (xvmtest::SeamFixture) nothing is shown and the test's answer is
// the result.
//
//     TOTPRequestForm prompt(this);
//     if (Modal::run(prompt) == QDialog::Accepted)
//         send(prompt.otp());
//
//     if (Modal::question(this, tr("Delete"), tr("Delete the selected items?"),
//                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
//         return;
//
//     const QString file = Modal::openFileName(this, tr("Import"), folder, tr("Address books (*.xml)"));
//
// User-interface thread only.
namespace Modal {

// Runs the dialog modally and gives its result (exec()); under test answers
// the answer becomes the dialog's result without showing it.
int run(QDialog& dialog);

// Shows a message box that does not block and is deleted when it closes;
// under test answers it is deleted unseen once the answer has looked at it.
void show(QMessageBox* box);

// A modal message box with the given buttons; the button chosen
// (QMessageBox::NoButton when the box was closed otherwise).
QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// A question: message() with the question icon.
QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// File pickers: the chosen path(s); empty when cancelled.
QString openFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                     const QString& filter = QString());
QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder = QString(),
                          const QString& filter = QString());
QString saveFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                     const QString& filter = QString());
QString existingFolder(QWidget* parent, const QString& caption, const QString& folder = QString());
// A file dialog the window has set up itself (its file mode, name filters,
// default suffix, proposed name): the selected files once it was accepted,
// none when cancelled. Under test answers it is asked as a file picker
// (SaveFile for a save dialog, else OpenFile) with the dialog as the
// question's object, and a chosen name without a suffix gets the dialog's
// default suffix, as the dialog gives it.
QStringList fileDialog(QFileDialog& dialog);

} // namespace Modal
