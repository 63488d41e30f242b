#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace xvmtest {

// Runs a program `runs` times, the first under the fixed hash seed
// (QT_HASH_SEED=0), the others under seeds each run draws at random, and
// gives what each wrote to standard output, in order. False when a run did
// not end normally with exit code 0 within `timeoutMs`. For checking that a
// writer's bytes do not depend on the order of Qt's hashes.
inline bool outputsUnderHashSeeds(const QString& program, const QStringList& arguments, QList<QByteArray>& outputs,
                                  int runs = 6, int timeoutMs = 60000)
{
    outputs.clear();
    for (int run = 0; run < runs; ++run) {
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_HASH_SEED"));
        if (run == 0)
            env.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        writer.setProcessEnvironment(env);
        writer.start(program, arguments);
        if (!writer.waitForFinished(timeoutMs) || writer.exitStatus() != QProcess::NormalExit ||
            writer.exitCode() != 0)
            return false;
        outputs.append(writer.readAllStandardOutput());
    }
    return true;
}

} // namespace xvmtest
