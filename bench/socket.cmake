# Throughput of the TCP socket against a plain blocking POSIX socket.
xvm_add_bench(socket SOURCES socket.cpp LIBS xvm_network)
