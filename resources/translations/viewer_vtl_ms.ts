<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Tajuk</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Alamat IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Jenis sambungan</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Susunan isihan</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Log masuk automatik</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>IP terakhir</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Pengguna</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Perlu dikemas kini</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Ulasan</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Dalam baris gilir</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Dilangkau: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Dilangkau: sudah terkini</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Sedang log masuk...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Sedang menghantar...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Menunggu Hos... %1 lagi</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Dikemas kini</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Tidak dikemas kini</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Tiada respons</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Tidak dapat menyambung</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Dihentikan</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>sambungan dialih keluar daripada buku alamat</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agent dikemas kini dengan memuat turun fail baharu</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>sudah %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>sedang menyambung; Hos memuat turun pakej semasa arahan dijalankan</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>sedang log masuk untuk menghantar arahan</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>pengesahan gagal, arahan tidak dihantar</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Hos di luar talian, arahan tidak dihantar</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>log masuk tidak selesai, arahan tidak dihantar</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>sambungan terputus, arahan tidak sampai</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>arahan sampai pada %1, Hos sedang memasang</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>arahan dihantar pada %1, sambungan terputus (Hos mungkin sedang memasang)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Hos masih dalam talian dengan %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Hos telah di luar talian (sedang memasang)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Hos telah dimulakan semula tetapi masih melaporkan %1 selepas %2 min: lihat log Hos</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Hos dalam talian dengan %1 selepas %2 min dan tidak pernah di luar talian: semak kebenaran kemas kini jauh dan akses Internet pada Hos</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>tiada sambungan selama %1 min selepas arahan</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>dihentikan oleh pengguna</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Kemas Kini Hos</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>dimulakan untuk %1 Hos, versi sasaran %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>selesai: %1 dikemas kini, %2 gagal, %3 dilangkau (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Laporan kemas kini Hos</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Versi sasaran: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Dimulakan %1, selesai %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hos: %1, dikemas kini: %2, gagal: %3, dilangkau: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Sambungan</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Laluan</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Alamat atau ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Keputusan</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Butiran</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Kemas Kini Hos</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Pilih Hos</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Kemas Kini Hos</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Laporan</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Pilih Hos untuk dikemas kini ke versi %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Pilih Hos untuk dikemas kini</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Tunjukkan Hos yang sudah terkini</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Tunjukkan Hos di luar talian</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Dalam talian</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Luar talian</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Versi tidak diketahui</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Lapuk</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Terkini</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Nyahpilih semua</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Dipilih: %1 daripada %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Tanda yang dipilih</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Nyahtanda yang dipilih</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Kemas kini</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Pilih sekurang-kurangnya satu Hos.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Tidak dapat menyemak versi Hos semasa. Semak sambungan Internet dan cuba lagi.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Mengemas kini Hos ke versi %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 daripada %2 Hos selesai, %3 berlalu</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Setiap Hos diberi %1 minit untuk kembali dalam talian selepas arahan.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Dikemas kini</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Menghantar</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Menunggu Hos</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Dalam baris gilir</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Tidak dikemas kini</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Tiada respons</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Tidak dapat menyambung</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Dilangkau</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Kemas kini diteruskan walaupun anda menutup tetingkap ini. Buka semula melalui Urus &gt; Kemas Kini Hos.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Kemas kini selesai</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Kemas kini dihentikan</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Kemas kini ke versi Hos %1 selesai pada %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Kemas kini ke versi Hos %1 dihentikan pada %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hos dihantar, %2 dilangkau</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Perlu perhatian (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Dilangkau (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Dikemas kini (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Cuba semula yang gagal (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Pilih dalam buku alamat</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Kemas kini lebih banyak Hos...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Salin laporan</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Simpan sebagai...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Hos tidak bertindak balas? Lihat &lt;a href=&quot;%1&quot;&gt;cara membaiki Hos yang tidak bermula&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Fail teks (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Terus</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: awam</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Log masuk</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dalam talian</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Luar talian/Tidak diketahui</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Tetingkap utama</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Urus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Paparan</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Bar alat</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Buku alamat</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Log sambungan</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Tambah sambungan...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Menambah sambungan baharu</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Import sambungan...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Import sambungan daripada fail</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Eksport sambungan...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Eksport sambungan ke fail</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Pengurus buku alamat...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Sifat...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Sifat sambungan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Padam item</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Log masuk</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Kemas Kini Hos...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log keluar</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Kawalan penuh</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Lihat sahaja</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Pemindahan fail</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Perihal Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Perihal Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Tambah folder</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Kawalan kuasa</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mesej teks</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Sifat sambungan lalai...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Perjanjian lesen...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Perjanjian lesen</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Semak kemas kini...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Semak versi baharu</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Bantuan dalam talian</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Tetapkan semula susun atur panel</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Tunjukkan navigasi</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Tunjukkan log sambungan</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Pengurus pelayan...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Pengurus pelayan</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Pilihan...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Pilihan program</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Daftar masuk</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Daftar keluar</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Sedang mendaftar masuk...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Tindakan nama pengguna</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Buku alamat rosak</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Buku alamat &quot;%1&quot; tidak dapat dimuatkan: failnya dan salinan sandaran fail itu kedua-duanya rosak.

Fail: %2

Pilih Ketepikan untuk membiarkan fail seperti sedia ada: buku kekal kosong dan tidak disimpan sehingga failnya dapat dibaca semula. Atau gantikan dengan buku kosong: fail yang rosak disimpan di sebelahnya dengan nama lain.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Ketepikan</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Gantikan dengan buku kosong</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Fail rosak bagi buku alamat &quot;%1&quot; tidak dapat diketepikan. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Fail buku alamat (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Folder baharu</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Eksport sambungan</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Gagal mengeksport sambungan ke fail yang dipilih.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Import sambungan</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Fail yang dipilih bukan buku alamat yang sah.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Ralat buku alamat.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Tetapkan semula tetapan</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Teks ujian</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Mendaftar masuk di %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Sahkan pemadaman</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Adakah anda pasti mahu memadam item yang dipilih?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Tidak dapat melakukan tindakan. Akses ditolak.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Pelayan penyegerakan tidak dapat dicapai, di luar talian atau akses ditolak.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Sahkan mula semula</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Mulakan semula aplikasi untuk menetapkan semula susun atur panel. Teruskan?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Import selesai: %1, %2 ditambah.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n sambungan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Ralat buku alamat.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Tidak dapat melakukan tindakan. Pelayan penyegerakan tidak dapat dicapai atau di luar talian.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Akses ditolak.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Maklumat</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Jangan tunjukkan mesej ini lagi</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Maklumat lanjut</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Versi baharu tersedia. Buka halaman muat turun?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Tidak dapat menyemak versi baharu.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Ralat tidak diketahui berlaku semasa menyemak kemas kini.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Anda mempunyai versi terkini.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Tiada pelayar web dapat dimulakan. Versi baharu ditawarkan di %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Hak cipta</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Hak cipta © 2026 Vantrel. Hak cipta terpelihara.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Perjanjian lesen...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Pustaka</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Perihal %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Laman web: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versi: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Versi OpenSSL semasa binaan Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Versi OpenSSL Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Versi OpenSSL luaran: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Tambah buku alamat baharu</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Jenis buku alamat</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Setempat</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Jauh (disegerakkan)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Bekas buku alamat</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Cipta fail buku alamat baharu</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Buka fail buku alamat sedia ada</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Buku alamat yang tersedia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookEditForm</name>
    <message>
        <source>Edit address book</source>
        <translation>Edit buku alamat</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nama buku alamat</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Semak imbas...</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookListForm</name>
    <message>
        <source>Address book manager</source>
        <translation>Pengurus buku alamat</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tajuk</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Laluan</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Tambah buku alamat baharu...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Tambah buku alamat baharu</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Edit buku alamat...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Edit buku alamat</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Padam buku alamat...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Padam buku alamat</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Alih ke atas...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Alih ke atas</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Alih ke bawah...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Alih ke bawah</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Buku alamat dengan laluan yang sama sudah wujud.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Adakah anda pasti mahu mengalih keluar &quot;%1&quot; daripada senarai?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>awan</translation>
    </message>
    <message>
        <source>local</source>
        <translation>setempat</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(fail tidak ditemui) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Fail buku alamat ini rosak dan tidak dimuatkan. Fail itu diketepikan tanpa diubah: buku kekal kosong dan tidak disimpan sehingga failnya dapat dibaca semula.

Fail: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Hos jauh tidak menyokong mod terminal.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Borang pengesahan</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Memulakan sambungan...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Akses diberikan</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Sila masukkan bukti kelayakan akses anda</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Mengesahkan sijil...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Pengesahan diganggu oleh pengguna</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Menunggu pengguna jauh menerima sambungan...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Menunggu Hos jauh...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Pengesahan keselamatan pelayan tersuai...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Mengesahkan...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Kata laluan salah</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Kata laluan tidak ditetapkan di pihak jauh</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Kata laluan sekali guna salah</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Sambungan ditolak oleh pengguna jauh</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Ralat pengesahan Keselamatan Windows berlaku</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Akses ditolak</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Bukti kelayakan pengguna tidak sah</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Tidak dapat mengakses Hos menggunakan konteks keselamatan semasa. Sila masukkan bukti kelayakan yang sah</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Perlu daftar masuk ke pelayan</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Tiada respons daripada pelayan</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Ralat pengesahan keselamatan pelayan tersuai</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Ralat tidak diketahui berlaku!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Kaedah pengesahan ini tidak didayakan dalam tetapan Hos jauh</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Sambungan ditolak kerana tamat masa</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Menyediakan...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Pengesahan %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Sekurang-kurangnya satu kaedah pengesahan mesti didayakan pada Hos jauh.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Kunci Hos tidak sepadan dengan kunci yang dicache oleh Viewer dalam tetapan. Ini bermakna sama ada pentadbir Hos telah menukar kunci, atau anda sebenarnya telah menyambung ke komputer lain yang menyamar sebagai Hos.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Jika anda menjangkakan perubahan ini dan mempercayai kunci baharu, tekan &quot;Ya&quot; untuk mengemas kini cache Viewer dan teruskan menyambung.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Jika anda mahu terus menyambung tanpa mengemas kini cache, tekan &quot;Tidak&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Jika anda mahu membatalkan sambungan sepenuhnya, tekan &quot;Batal&quot;. Menekan &quot;Batal&quot; ialah SATU-SATUNYA pilihan yang dijamin selamat.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Simpan kunci baharu?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Tidak dapat menyambung.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Gagal memulakan proses pengesahan.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Amaran keselamatan</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Amaran sijil. Kemungkinan pelanggaran keselamatan.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Cubaan yang tinggal: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Menyediakan %n fail yang disalin pada komputer jauh...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Menerima %n fail yang disalin pada komputer jauh: %1 daripada %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>fail itu bersaiz %1, dan hanya %2 ruang cakera yang kosong di sini.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>fail itu bersaiz %1, melebihi %2 yang boleh diterima sekali gus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; tidak dapat diterima (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>komputer jauh tidak menyenaraikan folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>fail dan folder itu melebihi %1.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>folder fail itu bersarang lebih daripada %1 aras.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>tiada satu pun nama fail itu boleh digunakan di sini.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>nama &quot;%1&quot; tidak boleh digunakan di sini.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; tidak dapat dicipta di sini (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>folder untuk fail itu tidak dapat dicipta di sini (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>fail itu tidak diterima.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Fail yang disalin pada komputer jauh tidak boleh ditampal di sini: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Buku alamat %1 tidak dapat dimuatkan daripada failnya %2. Perubahan padanya tidak dapat disimpan, jadi perubahan ditolak sehingga fail yang rosak diganti.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Salinan</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Nama sambungan:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Sambungan terus</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Alamat IP atau nama DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Sambungan Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Pelayan Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Tukar...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Keselamatan kata laluan tunggal</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Simpan kata laluan</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Keselamatan Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Kaedah pengesahan:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Kata laluan tunggal</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Keselamatan Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Keselamatan pelayan tersuai</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Tambahan</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Log masuk automatik (sambungan terus dan pelayan tersuai sahaja)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Semak status dalam talian untuk sambungan terus</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port Hos:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tetapkan semula</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Guna IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Pelayan proksi:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>tiada</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Tetapan proksi...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mod paparan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Biasa</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Regang</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Skrin penuh</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Skrin penuh diregang</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Tatal tetikus lanjutan</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Kekalkan nisbah</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Kodek generasi baharu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kualiti</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kelajuan</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Kodek klasik</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Format warna:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 warna)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 warna)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 warna)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 warna)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 warna)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Dayakan had FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Gelapkan skrin Hos</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Kunci tetikus dan papan kekunci Hos</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Nyahdayakan Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Alih keluar kertas dinding</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Tangkap tetingkap lut sinar (alpha-blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Kunci stesen kerja apabila sambungan diputuskan</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Log keluar sambungan apabila sambungan diputuskan</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Ulasan:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Susunan isihan:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Penuding tetikus setempat</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Gunakan bentuk kursor jauh pada kursor setempat</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Tetapkan bentuk kursor setempat kepada titik</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Guna bentuk kursor standard</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Paparan kursor komputer jauh</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Mod lihat sahaja aktif</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sentiasa</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Model input papan kekunci</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Input kod imbasan (lalai)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Input Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Tetapkan sebagai lalai untuk sambungan baharu</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Umum</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Keselamatan</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Pengesahan</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Rangkaian</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Mod skrin jauh</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Kodek</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Sifat tambahan</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Kursor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Papan kekunci</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Tidak diubah suai</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Sahkan pemulihan</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Adakah anda pasti mahu memulihkan parameter lalai?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Sifat sambungan lalai</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Sifat: sambungan yang dipilih - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Sifat: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Pelayan Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Tunjukkan folder log</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Memuat turun fail</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Memuat naik fail</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Memadam fail</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Sambungan pemindahan fail tidak dapat diwujudkan.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Memadam: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 daripada %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Dari: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Ke: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Kelajuan: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 daripada %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Pemindahan fail selesai dengan ralat.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Menyalin fail</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dari:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Ke:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Fail semasa:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Jumlah:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Kelajuan: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Tambah penanda buku</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tajuk:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Laluan:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Menyambung…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Disambungkan</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Pihak jauh tidak bertindak balas</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Sambungan terputus</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Pemindahan fail</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Pemindahan fail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Diubah suai</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Komputer Saya</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fail %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Folder fail</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Pemacu</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Tidak dapat membuka folder:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Sambungan pemindahan fail tidak dapat diwujudkan.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Komputer jauh tidak bertindak balas.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Komputer jauh menghantar senarai folder yang tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Komputer jauh menolak akses ke folder:
%1

Pada Mac, benarkan Hos atau Agent mengakses fail: klik ikonnya dalam bar menu dan pilih System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Desktop Bersama</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Buka folder sumber dan folder destinasi dahulu.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Buka folder dahulu.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Folder baharu</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nama folder:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Tidak dapat mencipta folder.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Padam %n item yang dipilih?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Tidak dapat menamakan semula.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Alih</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segar semula</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Jalankan sebagai pengguna semasa</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Akses sistem fail jauh di bawah akaun pengguna yang sedang log masuk</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Jalankan sebagai sistem</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Akses sistem fail jauh di bawah akaun SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Tambah folder semasa...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Urus penanda buku...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Komputer setempat</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Komputer jauh</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ke hadapan</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Pergi ke akar (Komputer Saya)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Laluan</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Segar semula</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Edit</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Salin</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Alih</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Folder baharu</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Padam</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Penanda buku</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n fail, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Dipilih: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Tidak disalin, kerana destinasi ialah item itu sendiri atau terletak di dalamnya:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Fail terlalu besar untuk diedit (%1).
Had saiz untuk edit ialah %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Fail ini tidak boleh diedit: namanya bukan nama fail biasa.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Sambungan ke komputer jauh terputus.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Fail yang diedit ini mempunyai perubahan yang belum ada pada komputer jauh:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Penyalinan ini masih berjalan:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Biarkan penyalinan selesai sebelum tetingkap ditutup? Dengan &quot;Tidak&quot;, penyalinan dihentikan.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Muat naik perubahan sebelum tetingkap ditutup? Dengan &quot;Tidak&quot;, perubahan kekal hanya dalam salinan yang diedit.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Muat naik perubahan dan biarkan penyalinan selesai sebelum tetingkap ditutup? Dengan &quot;Tidak&quot;, perubahan kekal hanya dalam salinan yang diedit, dan penyalinan dihentikan.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Seluruh sistem fail (&quot;/&quot;) tidak disalin.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Tidak disalin, kerana item ini bukan fail dan bukan folder:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Tiada program yang dikaitkan dengan &quot;%1&quot;: fail itu tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Tiada program yang dikaitkan dengan &quot;%1&quot;: fail itu tidak dapat dibuka.
Salinannya berada di %2; perubahan yang disimpan di situ dimuat naik apabila tetingkap ini aktif semula.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Perubahan pada %1 tidak dimuat naik: fail pada komputer jauh mengekalkan kandungan lamanya.
Salinan yang anda edit berada di %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Nama ini tidak boleh digunakan: nama tidak boleh &quot;.&quot; atau &quot;..&quot; dan tidak boleh mengandungi &quot;/&quot;, &quot;\&quot; atau aksara NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Bukan fail atau folder, ditinggalkan: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Tidak dapat menyalin pautan %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Tidak dapat mencipta folder %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Tidak dapat membaca folder %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Tidak disalin, kerana destinasi ialah item itu sendiri atau terletak di dalamnya: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Laluan</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Urus penanda buku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bawah</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Pilih Pelayan Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Guna pelayan lalai</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Guna IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Pelayan tersuai:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Kod PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Perjanjian lesen</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Simpan kata laluan</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Simpan kata laluan</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Tidak dapat mencipta folder.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Hos menghantar item yang bukan fail dan bukan folder: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Fail/direktori dipadam: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Fail/direktori tidak ditemui: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Fail/direktori tidak dipadam: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Hos menjawab dengan ralat tidak diketahui %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Hos menamakan laluan di luar pilihan, dilangkau: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Direktori dicipta: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Tidak dapat mencipta direktori: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Memuat turun fail %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soalan</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Fail &quot;%1&quot; sudah wujud. Gantikan?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Dilangkau: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Fail akan ditulis semula: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Tidak dapat mencipta fail: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Tidak dapat menggantikan fail: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Tidak dapat menulis fail: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Muat turun selesai</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Tidak dapat membuka fail: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Jawapan %1 yang tidak dijangka daripada Hos</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Terlalu banyak entri atau aras folder di bawah %1 (paling banyak %2 entri dan %3 aras)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Pilihan mengandungi item yang bukan fail dan bukan folder: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Memuat naik fail %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Direktori tidak ditemui: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Muat naik selesai</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Pautan ke folder dilangkau: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Tidak dapat membaca fail: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba semula</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Langkau semua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Sambungan baharu</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nama sambungan:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alamat IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; atau nama DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Masukkan kata laluan sekali guna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Kemas kini perisian</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Semak kemas kini:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Semakan terakhir:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Semakan seterusnya:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Semak kemas kini sekarang!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Pemberitahuan terbina dalam</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Nyahdayakan pengambilan pemberitahuan secara automatik</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Ambil semua pemberitahuan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Bahasa antara muka:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Tema antara muka:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Log sambungan</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Pengelogan ralat</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Simpan ke cakera</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Tunjukkan folder log</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Sandarkan buku alamat</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Direktori sandaran</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Semak imbas...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Tunjukkan folder sandaran</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Kemas kini</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Antara muka</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sandaran</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lalai sistem</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Perubahan bahasa akan berkuat kuasa selepas aplikasi dimulakan semula.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Kawalan kuasa</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alih keluar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Mulakan semula komputer jauh</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>But semula dalam mod selamat</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Matikan komputer jauh</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Log keluar pengguna jauh</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Kunci komputer jauh</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Tidurkan komputer jauh</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Hibernasikan komputer jauh</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Matikan paparan jauh</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Hidupkan paparan jauh</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Kawalan kuasa - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Gunakan tindakan kuasa yang dipilih pada %n penerima?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Tetapan Proksi</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Guna pelayan proksi</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Jenis proksi:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Pelayan proksi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Pelayan proksi memerlukan kata laluan</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Kebenaran</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Nyatakan alamat pelayan proksi.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Tetingkap utama</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Paparan biasa</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Paparan diregang</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Tetapan...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Kawalan penuh</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Hantar Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Dapatkan papan keratan jauh</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Tetapkan papan keratan jauh</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Hantar papan keratan sebagai ketukan kekunci</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Hantar gabungan kekunci ke komputer jauh</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Kawalan]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Lihat]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mod paparan</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Hantar kekunci</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Seluruh desktop</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (utama)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Borang</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sambungan terganggu. Menyambung semula...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Alamat:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tetapkan semula</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Guna IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Cap jari sijil:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edit pelayan: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Pelayan baharu</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Pengurus pelayan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bar alat</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tambah...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alih keluar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Adakah anda pasti mahu mengalih keluar &quot;%1&quot; daripada senarai?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Senarai buku alamat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Langkau yang ditanda</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Daftar masuk</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Pengesahan</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Simpan kata laluan</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Daftar masuk secara automatik</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Pelayan</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Pilih pelayan:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Pelayan...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Nama pengguna atau kata laluan tidak sah.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Ralat kunci awam.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Ralat buku alamat.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Amaran keselamatan</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Amaran sijil. Kemungkinan pelanggaran keselamatan.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Kunci pelayan tidak sepadan dengan kunci yang dicache oleh Viewer dalam tetapan. Ini bermakna sama ada pentadbir pelayan telah menukar kunci, atau anda sebenarnya telah menyambung ke komputer lain yang menyamar sebagai pelayan.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Jika anda menjangkakan perubahan ini dan mempercayai kunci baharu, tekan &quot;Ya&quot; untuk mengemas kini cache Viewer dan teruskan menyambung.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Jika anda mahu terus menyambung tanpa mengemas kini cache, tekan &quot;Tidak&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Jika anda mahu membatalkan sambungan sepenuhnya, tekan &quot;Batal&quot;. Menekan &quot;Batal&quot; ialah SATU-SATUNYA pilihan yang dijamin selamat.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Simpan kunci baharu?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Cap jari SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Buku alamat baharu tersedia</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Buku alamat disegerakkan yang baharu tersedia untuk anda pada pelayan. Apakah yang anda mahu lakukan?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Tunjukkan senarai buku alamat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Versi pelayan tidak disokong.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Terminal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zum masuk</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zum keluar</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Tetapkan semula zum</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Konteks pengguna</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Pengguna semasa</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Akaun OS…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Daftar masuk dengan nama pengguna dan kata laluan akaun pada komputer jauh</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Paparan</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Command Prompt</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell lalai</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Akaun OS (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Tiada pengguna yang log masuk</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sesi dihentikan</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulakan semula</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Tidak disambungkan</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menyambung…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Disambungkan</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sesi sedang berjalan</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Sambungan terputus</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Kebenaran gagal</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Hos jauh tidak membenarkan daftar masuk dengan akaun OS.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Hos jauh tidak menyokong mod terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Sambungan ditutup</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Daftar masuk ditolak</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Komputer jauh menolak daftar masuk sebagai &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Daftar masuk dengan akaun OS</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Semak nama pengguna dan kata laluan, kemudian daftar masuk semula.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Daftar masuk dengan akaun OS</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Masukkan nama pengguna dan kata laluan akaun pada %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Kata laluan dihantar ke Hos melalui sambungan yang disulitkan dan tidak disimpan.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Daftar masuk</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Mesej teks</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alih keluar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesej</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Jangan tutup tetingkap ini selepas menghantar</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Mesej teks - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Hantar mesej kepada %n penerima?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Tiada penerima yang tinggal. Tutup tetingkap dan buang mesej?</translation>
    </message>
</context>
</TS>
