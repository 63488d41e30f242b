# Settings supplied with the build. They end up in the generated header
# "buildsettings.h" and are read through GlobalConst; no source file carries
# them as literals.

set(XVM_SIMPLE_CRYPT_KEY_HEX "5a1f93c04be67d2819e0c4b35f7a86d2e30b9c417fd26a58c1e4073b96ad2f05"
    CACHE STRING "Key of the stored-password encryption: 32 bytes as 64 hex digits. Must never change between versions.")
set(XVM_AUTH_TEST_PHRASE "XVM-TESTPHRAS"
    CACHE STRING "Test phrase of the channel security check (13 characters, must match the Hosts)")
set(XVM_ID_SERVER_ADDRESS "id.vantrel.com"
    CACHE STRING "Default Internet-ID server")
set(XVM_SITE_HOST "www.vantrel.com"
    CACHE STRING "Host name of the maker's web site")
set(XVM_UPDATE_HOST "update.vantrel.com"
    CACHE STRING "Host name of the maker's update server")
set(XVM_MAX_DECOMPRESSED_BYTES "536870912"
    CACHE STRING "Largest output a single decompression may produce, in bytes")
set(XVM_MAX_STORED_FILE_BYTES "536870912"
    CACHE STRING "Largest options or address-book file that is read into memory, in bytes")
set(XVM_MAX_XML_DEPTH "256"
    CACHE STRING "Deepest element nesting a record document read from outside may have")
# Folders nest by parent ids, so a book file or a server can nest them to any
# depth; the groups tree shows them down to this level (deeper ones are
# reached by opening folders in the items tree).
set(XVM_MAX_FOLDER_DEPTH "256"
    CACHE STRING "Deepest folder level the groups tree of the main window shows")
if(NOT XVM_MAX_FOLDER_DEPTH MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "XVM_MAX_FOLDER_DEPTH must be a positive number")
endif()
# Drag and drop between the address-book trees carries a fragment of a book,
# which may come from another program: a larger payload, or one of more
# connections and folders, is refused before its items are made.
set(XVM_MAX_DROP_PAYLOAD_BYTES "134217728"
    CACHE STRING "Largest address-book fragment a drop may carry, in bytes")
set(XVM_MAX_DROP_ITEMS "100000"
    CACHE STRING "Most connections and folders together an address-book fragment of a drop may hold")
foreach(_bound XVM_MAX_DROP_PAYLOAD_BYTES XVM_MAX_DROP_ITEMS)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()
# Channel set-up and the Internet-ID relay: bounds on what a Host or an ID
# server can make the viewer do.
set(XVM_AUTH_CHECK_MAX_REPLY_BYTES "65536"
    CACHE STRING "Largest security-check answer a Host may send, in bytes")
set(XVM_RELAY_MAX_REDIRECTS "4"
    CACHE STRING "Redirects from ID server to hub followed for one channel before giving up")
set(XVM_RELAY_MAX_ADDRESSES "64"
    CACHE STRING "Largest address list a Host may report through the relay; a longer one fails the handshake")
set(XVM_RELAY_MAX_PROBES "16"
    CACHE STRING "Direct-address probe threads started for one address list at most")
set(XVM_RELAY_MAX_DIRECT_ANSWER_BYTES "4096"
    CACHE STRING "Largest direct-address answer a Host may send through the relay, in bytes")

string(LENGTH "${XVM_SIMPLE_CRYPT_KEY_HEX}" _keylen)
if(NOT _keylen EQUAL 64 OR NOT XVM_SIMPLE_CRYPT_KEY_HEX MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "XVM_SIMPLE_CRYPT_KEY_HEX must be 64 hexadecimal digits")
endif()
string(LENGTH "${XVM_AUTH_TEST_PHRASE}" _phraselen)
if(NOT _phraselen EQUAL 13)
    message(FATAL_ERROR "XVM_AUTH_TEST_PHRASE must be 13 characters")
endif()

# Message transports: the largest block of the stream transport (what Hosts
# expect; a larger announced block ends the reader), and the bounds this
# viewer sets on one message inside a stream-transport batch or a TLS batch
# and on the sum of one TLS batch.
set(XVM_MAX_TRANSPORT_BLOCK_BYTES "104857600"
    CACHE STRING "Largest block of the stream message transport, in bytes")
set(XVM_MAX_TRANSPORT_MESSAGE_BYTES "104857600"
    CACHE STRING "Largest single message inside a transport batch, in bytes")
set(XVM_MAX_TLS_BATCH_BYTES "268435456"
    CACHE STRING "Largest sum of the messages of one TLS batch turn, in bytes")
foreach(_bound XVM_MAX_TRANSPORT_BLOCK_BYTES XVM_MAX_TRANSPORT_MESSAGE_BYTES XVM_MAX_TLS_BATCH_BYTES)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()

# Logon: the product phrase of the opening phase (21 characters; it never
# leaves the viewer in a usable form), and how long a logon dialogue waits
# for a Host that neither answers nor ends it before giving up.
set(XVM_LOGON_PRODUCT_PHRASE "XVM-VIEWER-LOGON-2120"
    CACHE STRING "Product phrase of the logon opening phase (21 characters)")
set(XVM_LOGON_IDLE_TIMEOUT_MS "300000"
    CACHE STRING "Longest wait of a logon dialogue for a silent Host, in milliseconds")
string(LENGTH "${XVM_LOGON_PRODUCT_PHRASE}" _productlen)
if(NOT _productlen EQUAL 21)
    message(FATAL_ERROR "XVM_LOGON_PRODUCT_PHRASE must be 21 characters")
endif()
if(NOT XVM_LOGON_IDLE_TIMEOUT_MS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "XVM_LOGON_IDLE_TIMEOUT_MS must be a positive number")
endif()

# Remote screen: what a Host's screen frames may make the viewer allocate.
# The screen size bounds every frame buffer, decoded VP8 picture and image
# rectangle; the cursor size bounds cursor records and cursor bitmaps.
set(XVM_MAX_SCREEN_SIDE "16384"
    CACHE STRING "Widest and tallest Host screen the viewer shows, in pixels")
set(XVM_MAX_SCREEN_PIXELS "67108864"
    CACHE STRING "Largest Host screen area the viewer shows, in pixels")
set(XVM_MAX_CURSOR_SIZE "512"
    CACHE STRING "Largest side of a Host's cursor image, in pixels")
# A VP8 frame with more changed rectangles than this is converted and painted
# as the one rectangle that holds them all: the cost of a frame stays bounded
# whatever count a Host sends.
set(XVM_MAX_SCREEN_CHANGED_RECTS "1024"
    CACHE STRING "Most changed rectangles of one VP8 frame handled one by one")
# Screen channel: the largest body of a Host packet (frame packet, discarded
# block, message), of a monitor list and of the session-configuration
# document a Host may announce; a longer one ends the session as a failed
# read.
set(XVM_MAX_SCREEN_PACKET_BYTES "134217728"
    CACHE STRING "Largest body of one screen-channel packet from a Host, in bytes")
set(XVM_MAX_SCREEN_MONITOR_LIST_BYTES "1048576"
    CACHE STRING "Largest monitor-list document a Host may send, in bytes")
set(XVM_MAX_SCREEN_CONFIG_BYTES "65536"
    CACHE STRING "Largest session-configuration document a Host may send, in bytes")
foreach(_bound XVM_MAX_SCREEN_SIDE XVM_MAX_SCREEN_PIXELS XVM_MAX_CURSOR_SIZE XVM_MAX_SCREEN_CHANGED_RECTS
               XVM_MAX_SCREEN_PACKET_BYTES XVM_MAX_SCREEN_MONITOR_LIST_BYTES XVM_MAX_SCREEN_CONFIG_BYTES)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()
if(XVM_MAX_SCREEN_SIDE GREATER 65535)
    message(FATAL_ERROR "XVM_MAX_SCREEN_SIDE must be at most 65535 (frame records carry the size in 16 bits)")
endif()

# Address-book server client: what a server can make the viewer keep, and
# how long a sign-in may take. Received messages wait in an account's input
# queue for the next pass of the dispatcher; a server that fills it past
# either bound ends the connection as a failed exchange. Authentication
# phrases for Host logons are kept per request number up to the count (the
# oldest goes first) and the length (a longer phrase is not kept). A sign-in
# that has not been accepted within the time (the certificate prompt does
# not count) ends as a failed exchange, so the reconnect back-off applies.
set(XVM_SYNC_MAX_INPUT_MESSAGES "10000"
    CACHE STRING "Most messages from an address-book server waiting to be handled at once")
set(XVM_SYNC_MAX_INPUT_BYTES "536870912"
    CACHE STRING "Most bytes of messages from an address-book server waiting to be handled at once")
set(XVM_SYNC_MAX_AUTH_PHRASES "256"
    CACHE STRING "Most authentication phrases of address-book servers kept at once")
set(XVM_SYNC_MAX_AUTH_PHRASE_CHARS "4096"
    CACHE STRING "Longest authentication phrase of an address-book server that is kept, in characters")
set(XVM_SYNC_SIGN_IN_LIMIT_MS "60000"
    CACHE STRING "Longest time from connecting to an address-book server to an accepted login, in milliseconds")
foreach(_bound XVM_SYNC_MAX_INPUT_MESSAGES XVM_SYNC_MAX_INPUT_BYTES XVM_SYNC_MAX_AUTH_PHRASES
               XVM_SYNC_MAX_AUTH_PHRASE_CHARS XVM_SYNC_SIGN_IN_LIMIT_MS)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()

# Terminal channel: what a Host's capability message may make the viewer
# keep, and how much terminal output a transport may buffer where the
# flow-control limit of 262144 bytes does not apply (a Windows Host without
# flow control, or a task without it): beyond that the viewer stops reading
# the socket until the buffered output has been taken.
set(XVM_TERMINAL_MAX_CAPABILITIES_BYTES "1048576"
    CACHE STRING "Largest capability message of a terminal Host that is read, in bytes")
set(XVM_TERMINAL_MAX_SHELLS "64"
    CACHE STRING "Most shells of a terminal Host's capability message that are kept")
set(XVM_TERMINAL_MAX_SHELL_TEXT "256"
    CACHE STRING "Longest shell id, shell label or user name of a terminal Host kept, in characters")
set(XVM_TERMINAL_MAX_BUFFERED_INPUT_BYTES "16777216"
    CACHE STRING "Most terminal output buffered by the transport without flow control, in bytes")
foreach(_bound XVM_TERMINAL_MAX_CAPABILITIES_BYTES XVM_TERMINAL_MAX_SHELLS XVM_TERMINAL_MAX_SHELL_TEXT
               XVM_TERMINAL_MAX_BUFFERED_INPUT_BYTES)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()

# Clipboard: the files copied on a Host are fetched in full before their
# links are put on the clipboard here (programs do not ask for them first);
# a larger list is not made pasteable.
set(XVM_CLIPBOARD_MAX_SET_BYTES "4294967296"
    CACHE STRING "Most bytes the files of one list copied on a Host may hold together to be pasteable here")
# Clipboard content from a Host (text, HTML, an image) whose document is
# longer than this is refused before it is read, with a line in the event
# log; one within it costs about twice its size while it is put on the
# clipboard.
set(XVM_CLIPBOARD_MAX_RECEIVE_BYTES "67108864"
    CACHE STRING "Longest clipboard content document from a Host that is taken, in bytes")
foreach(_bound XVM_CLIPBOARD_MAX_SET_BYTES XVM_CLIPBOARD_MAX_RECEIVE_BYTES)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()

# File transfer: what a Host may make one copy or delete task hold. A
# listing from a Host with more file headers, or a work list that would grow
# past the first bound or expand folders deeper than the second (a Host that
# lists a folder inside itself, or without end), ends the task with an error.
set(XVM_MAX_FTP_ITEMS "1000000"
    CACHE STRING "Most file headers in one listing from a Host and most entries in the work list of one copy or delete")
set(XVM_MAX_FTP_DEPTH "1024"
    CACHE STRING "Most folder levels below the selection that one copy or delete expands")
# Received messages wait in the transport for the task's loop, which takes
# them one at a time (and not at all while a question is open): a Host whose
# messages waiting there reach the bound ends the channel, with a line in the
# event log; meanwhile the transport stops reading at the bound. A Host only
# answers what was asked, so the bound holds the largest message with room to
# spare: it may not be below XVM_MAX_TRANSPORT_MESSAGE_BYTES. One bound for
# the file manager's channels, one for the clipboard's link to a Host's
# files.
set(XVM_FTP_MAX_INPUT_BYTES "268435456"
    CACHE STRING "Most bytes of messages from a Host waiting on a file-transfer channel to be handled at once")
set(XVM_CLIPBOARD_LINK_MAX_INPUT_BYTES "134217728"
    CACHE STRING "Most bytes of messages from a Host waiting on the clipboard's file link to be handled at once")
foreach(_bound XVM_MAX_FTP_ITEMS XVM_MAX_FTP_DEPTH XVM_FTP_MAX_INPUT_BYTES XVM_CLIPBOARD_LINK_MAX_INPUT_BYTES)
    if(NOT ${_bound} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${_bound} must be a positive number")
    endif()
endforeach()
foreach(_bound XVM_FTP_MAX_INPUT_BYTES XVM_CLIPBOARD_LINK_MAX_INPUT_BYTES)
    if(${_bound} LESS XVM_MAX_TRANSPORT_MESSAGE_BYTES)
        message(FATAL_ERROR "${_bound} must be at least XVM_MAX_TRANSPORT_MESSAGE_BYTES")
    endif()
endforeach()
# The maker's web server: the largest file (upgrade INI, announcement INI)
# the viewer takes from it; a longer answer counts as a failed download.
set(XVM_MAX_WEB_FILE_BYTES "1048576"
    CACHE STRING "Largest file the viewer downloads from the maker's update server, in bytes")
if(NOT XVM_MAX_WEB_FILE_BYTES MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "XVM_MAX_WEB_FILE_BYTES must be a positive number")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/buildsettings.h.in
               ${CMAKE_BINARY_DIR}/generated/buildsettings.h @ONLY)
