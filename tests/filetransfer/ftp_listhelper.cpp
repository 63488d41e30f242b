// Lists one local folder as the file manager does and prints the result as
// "<ok> <e> <children>", so that a test can list as another user.

#include "filetransfer/ftprecords.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    TMyFtpFileHeader node;
    node.fn = QString::fromLocal8Bit(argv[1]);
    const bool ok = TMyFtpFileHeader::listPath(&node);
    std::printf("%d %u %d\n", ok ? 1 : 0, node.e, int(node.items.size()));
    return 0;
}
