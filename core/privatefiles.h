#pragma once

#include <QFileDevice>
#include <QString>

// The viewer's files hold stored passwords, the event log and backups of
// both, so they are for the person's own account only: folders are made
// 0700 and files 0600, and folders and files that exist with wider
// permissions are tightened (group and other bits removed) when the viewer
// next writes them. Folders the person chose for other purposes (an export
// target, a backup folder) are not the viewer's own and keep their
// permissions; only what the viewer creates in them is private.
namespace PrivateFiles {

inline constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates `folder` with its missing parents, each new one for the owner
// only. Folders that exist already are tightened from `ownTop` down to
// `folder`, both included, when `folder` lies in `ownTop`. An empty `ownTop`
// stands for the configuration folder (GlobalViewer::ConfigPath). A folder
// that others may write to by design (with the sticky bit, as /tmp) is never
// tightened. False when `folder` does not exist afterwards.
bool makeFolder(const QString& folder, const QString& ownTop = QString());

// Removes the group and other bits of an existing file; true when it has
// none afterwards.
bool restrictFile(const QString& file);

} // namespace PrivateFiles
