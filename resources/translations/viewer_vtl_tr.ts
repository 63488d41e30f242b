<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP adresi/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Sıralama</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Otomatik oturum açma</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Son IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Açıklama</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Atlandı: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Atlandı: güncel</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Host bekleniyor... %1 kaldı</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Güncellendi</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Güncellenmedi</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Yanıt yok</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Bağlanılamıyor</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>bağlantı adres defterinden kaldırıldı</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agent&apos;lar yeni bir dosya indirilerek güncellenir</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>zaten %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>bağlanılıyor; komut çalışırken Host paketi indirir</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>komutu göndermek için oturum açılıyor</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>kimlik doğrulama başarısız, komut gönderilmedi</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host çevrimdışı, komut gönderilmedi</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>oturum açma tamamlanmadı, komut gönderilmedi</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>bağlantı koptu, komut iletilmedi</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>komut %1 saatinde iletildi, Host kurulum yapıyor</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>komut %1 saatinde gönderildi, bağlantı koptu (Host büyük olasılıkla kurulum yapıyor)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host hâlâ %1 ile çevrimiçi</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host çevrimdışı oldu (kurulum yapıyor)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host yeniden başladı ancak %2 dk sonra hâlâ %1 bildiriyor: Host günlüğüne bakın</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host %2 dk sonra %1 ile çevrimiçi, hiç çevrimdışı olmadı: Host üzerindeki uzaktan güncelleme iznini ve İnternet erişimini denetleyin</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>komuttan sonra %1 dk boyunca bağlantı yok</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>kullanıcı tarafından durduruldu</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Host&apos;ları Güncelle</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>%1 Host için başlatıldı, hedef sürüm %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>bitti: %1 güncellendi, %2 başarısız, %3 atlandı (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Host güncelleme raporu</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Hedef sürüm: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Başlangıç %1, bitiş %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Host: %1, güncellenen: %2, başarısız: %3, atlanan: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adres veya ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Host&apos;ları Güncelle</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Host&apos;ları seçin</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Host&apos;ları Güncelle</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>%1 sürümüne güncellenecek Host&apos;ları seçin</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Güncellenecek Host&apos;ları seçin</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Güncel Host&apos;ları göster</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Çevrimdışı Host&apos;ları göster</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Sürüm bilinmiyor</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Eski</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Tüm seçimleri kaldır</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Seçili: %1 / %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Seçilenleri işaretle</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Seçilenlerin işaretini kaldır</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>En az bir Host seçin.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Geçerli Host sürümü denetlenemiyor. İnternet bağlantısını denetleyip yeniden deneyin.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Host&apos;lar %1 sürümüne güncelleniyor</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 / %2 Host tamamlandı, geçen süre %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Her Host&apos;a komuttan sonra yeniden çevrimiçi olması için %1 dakika verilir.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Güncellendi</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Gönderiliyor</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Host bekleniyor</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Güncellenmedi</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Yanıt yok</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Bağlanılamıyor</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>Bu pencereyi kapatırsanız güncelleme sürer. Pencereyi Yönet &gt; Host&apos;ları Güncelle menüsünden yeniden açabilirsiniz.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Güncelleme durduruldu</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Host %1 sürümüne güncelleme %2 saatinde tamamlandı (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Host %1 sürümüne güncelleme %2 saatinde durduruldu (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Host&apos;a gönderildi, %2 atlandı</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>İlgilenilmesi gerekenler (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Atlananlar (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Güncellenenler (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Başarısız olanları yeniden dene (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Adres defterinde seç</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Başka Host&apos;ları güncelle...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Raporu kopyala</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host yanıt vermiyor mu? &lt;a href=&quot;%1&quot;&gt;Başlamayan bir Host nasıl düzeltilir&lt;/a&gt; bölümüne bakın.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Metin dosyaları (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Doğrudan</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: genel</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Oturum açık</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Çevrimdışı/Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Ana pencere</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Yönet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adres defterleri</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Bağlantı günlüğü</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Bağlantı ekle...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Yeni bağlantı ekler</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Bağlantıları içe aktar...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Bağlantıları bir dosyadan içe aktarır</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Bağlantıları dışa aktar...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Bağlantıları bir dosyaya dışa aktarır</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Adres defteri yöneticisi...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Özellikler...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Bağlantı özellikleri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Öğeyi sil</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Host&apos;ları Güncelle...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Tam denetim</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Yalnızca görüntüleme</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Vantrel hakkında...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Vantrel hakkında</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Güç denetimi</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Metin iletisi</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Varsayılan bağlantı özellikleri...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisans sözleşmesi...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Güncellemeleri denetle...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Yeni sürüm olup olmadığını denetler</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Çevrimiçi yardım</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Panel düzenini sıfırla</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Gezinmeyi göster</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Bağlantı günlüğünü göster</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Sunucu yöneticisi...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Sunucu yöneticisi</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Program seçenekleri</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Bozuk adres defteri</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>&quot;%1&quot; adres defteri yüklenemedi: dosyası ve dosyanın yedek kopyası bozuk.

Dosya: %2

Dosyayı olduğu gibi bırakmak için &quot;Kenara ayır&quot;ı seçin: dosyası yeniden okunabilene kadar defter boş kalır ve kaydedilmez. Ya da boş bir defterle değiştirin: bozuk dosya başka bir adla yanında saklanır.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Kenara ayır</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Boş bir defterle değiştir</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>&quot;%1&quot; adres defterinin bozuk dosyası kenara taşınamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adres defteri dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Bağlantıları dışa aktar</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Bağlantılar seçilen dosyaya dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Bağlantıları içe aktar</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Seçilen dosya geçerli bir adres defteri değil.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Adres defteri hatası.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Ayarları sıfırla</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Deneme metni</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>%1 üzerinde oturum açılıyor</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>İşlem gerçekleştirilemiyor. Erişim reddedildi.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Eşitleme sunucusuna erişilemiyor, sunucu çevrimdışı ya da erişim reddedildi.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Yeniden başlatmayı onayla</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Panel düzenini sıfırlamak için uygulamayı yeniden başlatın. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>İçe aktarma tamamlandı: %1, %2 eklendi.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n bağlantı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n klasör</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Adres defteri hatası.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>İşlem gerçekleştirilemiyor. Eşitleme sunucusuna erişilemiyor ya da sunucu çevrimdışı.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Erişim reddedildi.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Yeni bir sürüm var. İndirme sayfası açılsın mı?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Yeni sürüm denetlenemiyor.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Güncellemeler denetlenirken bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>En son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Hiçbir web tarayıcısı başlatılamadı. Yeni sürüm şu adreste sunuluyor: %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Telif hakkı</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Telif hakkı © 2026 Vantrel. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisans sözleşmesi...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Kitaplıklar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Web sitesi: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Sürüm: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt&apos;nin derlendiği OpenSSL sürümü: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Qt&apos;nin kullandığı OpenSSL sürümü: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Harici OpenSSL sürümü: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Yeni adres defteri ekle</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Adres defteri türü</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Uzak (eşitlenen)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adres defteri kapsayıcısı</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Yeni adres defteri dosyası oluştur</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Var olan adres defteri dosyasını aç</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Kullanılabilir adres defterleri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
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
        <translation>Adres defterini düzenle</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Adres defteri adı</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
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
        <translation>Adres defteri yöneticisi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Yeni adres defteri ekle...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Yeni adres defteri ekle</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Adres defterini düzenle...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Adres defterini düzenle</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Adres defterini sil...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Adres defterini sil</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Yukarı taşı...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Aşağı taşı...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Aynı yola sahip bir adres defteri zaten var.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; öğesini listeden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>bulut</translation>
    </message>
    <message>
        <source>local</source>
        <translation>yerel</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(dosya bulunamadı) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Bu adres defterinin dosyası bozuk ve yüklenmedi. Değiştirilmeden kenara ayrıldı: dosyası yeniden okunabilene kadar defter boş kalır ve kaydedilmez.

Dosya: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Uzak Host terminal modunu desteklemiyor.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Kimlik doğrulama</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Bağlantı başlatılıyor...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Erişim verildi</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Lütfen erişim bilgilerinizi girin</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Sertifika doğrulanıyor...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Kimlik doğrulama kullanıcı tarafından kesildi</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Uzak kullanıcının bağlantıyı kabul etmesi bekleniyor...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Uzak Host bekleniyor...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Özel sunucu güvenliği ile kimlik doğrulanıyor...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Kimlik doğrulanıyor...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış parola</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Uzak tarafta parola ayarlanmamış</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Yanlış tek kullanımlık parola</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Bağlantı uzak kullanıcı tarafından reddedildi</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Windows güvenliği kimlik doğrulama hatası oluştu</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Geçersiz kullanıcı kimlik bilgileri</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Geçerli güvenlik bağlamıyla Host&apos;a erişilemiyor. Lütfen geçerli kimlik bilgileri girin</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Sunucuda oturum açılması gerekiyor</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Sunucudan yanıt yok</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Özel sunucu güvenliği kimlik doğrulama hatası</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Bilinmeyen bir hata oluştu!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Bu kimlik doğrulama yöntemi uzak Host ayarlarında etkin değil</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Bağlantı zaman aşımı nedeniyle reddedildi</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Hazırlanıyor...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Kimlik doğrulama: %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Uzak Host üzerinde en az bir kimlik doğrulama yöntemi etkinleştirilmelidir.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Ana bilgisayarın anahtarı, Viewer&apos;ın ayarlarda önbelleğe aldığı anahtarla eşleşmiyor. Bu, ya ana bilgisayarın yöneticisinin anahtarı değiştirdiği ya da aslında kendini ana bilgisayar gibi gösteren başka bir bilgisayara bağlandığınız anlamına gelir.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Bu değişikliği bekliyorsanız ve yeni anahtara güveniyorsanız, Viewer&apos;ın önbelleğini güncelleyip bağlanmaya devam etmek için &quot;Evet&quot;e tıklayın.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Önbelleği güncellemeden bağlanmaya devam etmek istiyorsanız &quot;Hayır&quot;a tıklayın.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Bağlantıdan tamamen vazgeçmek istiyorsanız &quot;İptal&quot;e tıklayın. &quot;İptal&quot;e tıklamak, güvenli olduğu garanti edilen TEK seçenektir.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Yeni anahtar kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Kimlik doğrulama işlemi başlatılamadı.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Güvenlik uyarısı</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Sertifika uyarısı. Olası güvenlik ihlali.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Kalan deneme: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Uzak bilgisayarda kopyalanan %n dosya hazırlanıyor...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Uzak bilgisayarda kopyalanan %n dosya alınıyor: %1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>dosyalar %1 yer kaplıyor ve burada yalnızca %2 boş disk alanı var.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>dosyalar %1 yer kaplıyor; bu, tek seferde alınabilecek %2 sınırından fazla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; alınamadı (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>uzak bilgisayar &quot;%1&quot; klasörünü listelemedi.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>dosya ve klasörlerin sayısı %1 sınırını aşıyor.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>klasörler %1 düzeyden daha derin iç içe geçmiş.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>adlarının hiçbiri burada kullanılamıyor.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>&quot;%1&quot; adı burada kullanılamıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>&quot;%1&quot; burada oluşturulamıyor (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>dosyaların klasörü burada oluşturulamıyor (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>dosyalar alınamadı.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Uzak bilgisayarda kopyalanan dosyalar buraya yapıştırılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>%1 adres defteri %2 dosyasından yüklenemedi. Defterdeki değişiklikler kaydedilemeyeceği için bozuk dosya değiştirilene kadar reddedilir.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Kopya</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Bağlantı adı:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Doğrudan bağlantı</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP adresi veya DNS adı:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID bağlantısı</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID sunucusu:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Değiştir...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Tek parola güvenliği</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı kaydet</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel güvenliği</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Kimlik doğrulama yöntemi:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Tek parola</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows güvenliği</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Özel sunucu güvenliği</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Otomatik oturum açma (yalnızca doğrudan ve özel sunucu bağlantıları)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Doğrudan bağlantılar için çevrimiçi durumunu denetle</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Host bağlantı noktası:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy sunucusu:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy ayarları...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Görünüm modu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Tam ekran uzatılmış</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Gelişmiş fare kaydırma</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>En-boy oranını koru</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Yeni nesil codec</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Dengeli</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Klasik codec</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Renk biçimi:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 renk)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 renk)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 renk)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 renk)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 renk)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>FPS sınırını etkinleştir</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Host ekranını karart</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Host&apos;un faresini ve klavyesini kilitle</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Aero&apos;yu devre dışı bırak (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Duvar kâğıdını kaldır</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Saydam (alpha-blending) pencereleri yakala</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Bağlantı kesilince iş istasyonunu kilitle</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Bağlantı kesilince oturumu kapat</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Sıralama:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Yerel fare işaretçisi</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Uzak imleç şeklini yerel imlece uygula</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Yerel imleç şeklini nokta yap</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Standart imleç şeklini kullan</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Uzak bilgisayarın imlecinin çizimi</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Yalnızca görüntüleme modu etkin</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Klavye giriş modeli</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Tarama kodu girişi (varsayılan)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode girişi</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Yeni bağlantılar için varsayılan yap</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Genel</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Güvenlik</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Kimlik doğrulama</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Ağ</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Uzak ekran modu</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Ek özellikler</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> İmleç</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Klavye</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Değiştirilmedi</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Geri yüklemeyi onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Varsayılan parametreleri geri yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Varsayılan bağlantı özellikleri</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Özellikler: seçili bağlantılar - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Özellikler: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID sunucusu: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Günlük klasörünü göster</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Dosyalar indiriliyor</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Dosyalar karşıya yükleniyor</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Dosyalar siliniyor</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Dosya aktarımı bağlantısı kurulamadı.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Siliniyor: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Kaynak: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Hedef: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Hız: %1/sn</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 / %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Dosya aktarımı hatalarla tamamlandı.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Dosyalar kopyalanıyor</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Geçerli dosya:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Hız: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Yer imi ekle</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Başlık:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Uzak taraf yanıt vermiyor</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Bağlantı koptu</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dosya aktarımı</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 dosyası</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Dosya klasörü</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Klasör açılamıyor:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Dosya aktarımı bağlantısı kurulamadı.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Uzak bilgisayar yanıt vermedi.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Uzak bilgisayar okunamayan bir klasör listesi gönderdi.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Uzak bilgisayar klasöre erişimi reddetti:
%1

Mac&apos;te Host&apos;un veya Agent&apos;ın dosyalara erişmesine izin verin: menü çubuğundaki simgesine tıklayıp &quot;System access&quot; öğesini seçin.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Ortak Masaüstü</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Program Data</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Önce bir kaynak klasör ve bir hedef klasör açın.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Önce bir klasör açın.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Klasör oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Seçili %n öğe silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Yeniden adlandırılamıyor.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Geçerli kullanıcı olarak çalıştır</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Uzak dosya sistemine oturum açmış kullanıcının hesabıyla erişir</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Sistem olarak çalıştır</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Uzak dosya sistemine SYSTEM hesabıyla erişir</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Geçerli klasörü ekle...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Yer imlerini yönet...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Yerel bilgisayar</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Uzak bilgisayar</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Köke git (Bilgisayarım)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Yenile</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Düzenle</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Kopyala</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Taşı</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Yeni klasör</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Sil</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Yer imleri</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n dosya, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Seçili: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Kopyalanmadı, çünkü hedef öğenin kendisi veya onun içinde:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Dosya düzenlenemeyecek kadar büyük (%1).
Düzenleme için boyut sınırı %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Bu dosya düzenlenemiyor: adı düz bir dosya adı değil.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Uzak bilgisayarla bağlantı koptu.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Düzenlenen bu dosyalarda, uzak bilgisayarda henüz bulunmayan değişiklikler var:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Bu kopyalamalar hâlâ sürüyor:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Pencere kapanmadan önce tamamlanmaları beklensin mi? &quot;Hayır&quot; seçilirse durdurulurlar.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Pencere kapanmadan önce değişiklikler karşıya yüklensin mi? &quot;Hayır&quot; seçilirse değişiklikler yalnızca düzenlenen kopyalarda kalır.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Pencere kapanmadan önce değişiklikler karşıya yüklensin ve kopyalamaların tamamlanması beklensin mi? &quot;Hayır&quot; seçilirse değişiklikler yalnızca düzenlenen kopyalarda kalır ve kopyalamalar durdurulur.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Dosya sisteminin tamamı (&quot;/&quot;) kopyalanmaz.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Ne dosya ne de klasör oldukları için kopyalanmadı:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>&quot;%1&quot; ile ilişkilendirilmiş bir program yok: açılamıyor.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>&quot;%1&quot; ile ilişkilendirilmiş bir program yok: açılamıyor.
Kopya şurada: %2; orada kaydedilen değişiklikler bu pencere yeniden etkin olduğunda karşıya yüklenir.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>%1 üzerindeki değişiklikler karşıya yüklenmedi: uzak bilgisayardaki dosya eski içeriğini koruyor.
Düzenlediğiniz kopya şurada: %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Bu ad kullanılamaz: bir ad &quot;.&quot; veya &quot;..&quot; olamaz ve &quot;/&quot;, &quot;\&quot; ya da NUL karakteri içeremez.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Dosya veya klasör değil, dışarıda bırakıldı: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>%1 bağlantısı kopyalanamıyor: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>%1 klasörü okunamıyor</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 yazılamıyor</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Kopyalanmadı, çünkü hedef öğenin kendisi veya onun içinde: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Yer imlerini yönet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID sunucusunu seçin</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Varsayılan sunucuyu kullan</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Özel sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN kodu:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı kaydet</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı kaydet</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Klasör oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Host ne dosya ne de klasör olan bir öğe gönderdi: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Dosya/dizin silindi: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Dosya/dizin bulunamadı: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Dosya/dizin silinmedi: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Host bilinmeyen %1 hatasıyla yanıt verdi: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Host seçimin dışında bir yol bildirdi, atlandı: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Dizin oluşturuldu: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Dizin oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>%1 dosyası indiriliyor -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>&quot;%1&quot; dosyası zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Atlandı: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Dosyanın üzerine yazılacak: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Dosya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Dosya değiştirilemiyor: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Dosyaya yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Dosya açılamıyor: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Host&apos;tan beklenmeyen yanıt: %1</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>%1 altında çok fazla öğe veya klasör düzeyi var (en çok %2 öğe ve %3 düzey)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>Seçim ne dosya ne de klasör olan bir öğe içeriyor: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>%1 dosyası karşıya yükleniyor -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Dizin bulunamadı: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Karşıya yükleme tamamlandı</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Klasör bağlantısı atlandı: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Dosya okunamıyor: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tümünü atla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Yeni bağlantı</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Bağlantı adı:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP adresi, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; veya DNS adı:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Tek kullanımlık parolayı girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncelleme</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Güncellemeleri denetle:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Son denetim:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Sonraki denetim:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Güncellemeleri şimdi denetle!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Yerleşik bildirimler</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Bildirimlerin otomatik alınmasını devre dışı bırak</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Tüm bildirimleri al</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Arayüz dili:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Arayüz teması:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Bağlantı günlüğü</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Hata günlüğü</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Diske kaydet</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Günlük klasörünü göster</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Adres defterini yedekle</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Yedek dizini</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Yedek klasörünü göster</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Güncelleme</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekleme</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Dil değişikliği uygulama yeniden başlatıldıktan sonra geçerli olur.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Güç denetimi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Uzak bilgisayarı yeniden başlat</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Güvenli modda yeniden başlat</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Uzak bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Uzak kullanıcının oturumunu kapat</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Uzak bilgisayarı kilitle</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Uzak bilgisayarı uyku moduna al</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Uzak bilgisayarı hazırda beklet</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Uzak ekranı kapat</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Uzak ekranı aç</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Güç denetimi - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Seçili güç eylemi %n alıcıya uygulansın mı?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Ayarları</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy türü:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy sunucusu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy sunucusu parola gerektiriyor</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Proxy sunucusunun adresini belirtin.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Ana pencere</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normal görünüm</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Uzatılmış görünüm</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Tam denetim</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del gönder</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Uzak panoyu al</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Uzak panoyu ayarla</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Panoyu tuş vuruşları olarak gönder</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Uzak bilgisayara tuş bileşimleri gönder</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Denetim]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Görüntüleme]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitörler</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Görünüm modu</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Tuş gönder</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Tüm masaüstü</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (birincil)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bağlantı kesildi. Yeniden bağlanılıyor...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Sertifikanın parmak izi:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sunucuyu düzenle: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Yeni sunucu</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Sunucu yöneticisi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; öğesini listeden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Adres defteri listesi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>İşaretlileri atla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik doğrulama</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı kaydet</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Otomatik oturum aç</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Sunucu seçin:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Sunucular...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Geçersiz kullanıcı adı veya parola.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Ortak anahtar hatası.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Adres defteri hatası.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Güvenlik uyarısı</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Sertifika uyarısı. Olası güvenlik ihlali.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>Sunucunun anahtarı, Viewer&apos;ın ayarlarda önbelleğe aldığı anahtarla eşleşmiyor. Bu, ya sunucu yöneticisinin anahtarı değiştirdiği ya da aslında kendini sunucu gibi gösteren başka bir bilgisayara bağlandığınız anlamına gelir.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Bu değişikliği bekliyorsanız ve yeni anahtara güveniyorsanız, Viewer&apos;ın önbelleğini güncelleyip bağlanmaya devam etmek için &quot;Evet&quot;e tıklayın.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Önbelleği güncellemeden bağlanmaya devam etmek istiyorsanız &quot;Hayır&quot;a tıklayın.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Bağlantıdan tamamen vazgeçmek istiyorsanız &quot;İptal&quot;e tıklayın. &quot;İptal&quot;e tıklamak, güvenli olduğu garanti edilen TEK seçenektir.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Yeni anahtar kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1 parmak izi: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Yeni bir adres defteri kullanılabilir</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Sunucuda sizin için yeni bir eşitlenen adres defteri var. Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Adres defteri listesini göster</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>Sunucunun sürümü desteklenmiyor.</translation>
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
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Yakınlaştırmayı sıfırla</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Kabuk</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Kullanıcı bağlamı</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Geçerli kullanıcı</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>İşletim sistemi hesabı…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Uzak bilgisayardaki bir hesabın kullanıcı adı ve parolasıyla oturum açın</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Komut İstemi</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Varsayılan kabuk</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>İşletim sistemi hesabı (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Oturum açmış kullanıcı yok</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Oturum durduruldu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Oturum çalışıyor</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Bağlantı koptu</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Yetkilendirme başarısız</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Uzak Host, işletim sistemi hesabıyla oturum açmaya izin vermiyor.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Uzak Host terminal modunu desteklemiyor.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Bağlantı kapandı</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Oturum açma reddedildi</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Uzak bilgisayar &quot;%1&quot; olarak oturum açmayı reddetti.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>İşletim sistemi hesabıyla oturum açın</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Kullanıcı adını ve parolayı denetleyip yeniden oturum açın.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>İşletim sistemi hesabıyla oturum açın</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>%1 üzerindeki bir hesabın kullanıcı adını ve parolasını girin.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Parola, Host&apos;a şifreli bağlantı üzerinden gönderilir ve kaydedilmez.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Metin iletisi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Gönderdikten sonra bu pencereyi kapatma</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Metin iletisi - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>İleti %n alıcıya gönderilsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Hiç alıcı kalmadı. Pencere kapatılıp ileti silinsin mi?</translation>
    </message>
</context>
</TS>
