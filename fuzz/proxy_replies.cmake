# The proxy tunnel dialogues fed with arbitrary proxy replies.
xvm_add_fuzzer(proxy_replies SOURCES fuzz_proxy_replies.cpp LIBS xvm_testsupport_network)
