xvm_add_bench(books SOURCES bench_books.cpp LIBS xvm_session)
