<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP 位址/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>連線類型</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>排序順序</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>自動登入</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>上次 IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>註解</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>排入佇列</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>已略過：代理程式</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>已略過：已是最新版本</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>正在傳送...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>正在等候主機... 剩餘 %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>未更新</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>沒有回應</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>無法連線</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>連線已從通訊錄中移除</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>代理程式透過下載新檔案來更新</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>已是 %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>正在連線；主機會在命令執行期間下載安裝套件</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>正在登入以傳送命令</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>驗證失敗，未傳送命令</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>主機離線，未傳送命令</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>登入未完成，未傳送命令</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>連線中斷，命令未送達</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>命令已於 %1 送達，主機正在安裝</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>命令已於 %1 傳送，連線已中斷（主機可能正在安裝）</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>主機仍在線上，版本為 %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>主機已離線（正在安裝）</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>主機已重新啟動，但 %2 分鐘後仍回報版本 %1：請查看主機記錄</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>%2 分鐘後主機仍在線上，版本為 %1，且從未離線：請檢查主機上的遠端更新權限和網際網路存取</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>傳送命令後 %1 分鐘內沒有連線</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>已由使用者停止</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>更新主機</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>已開始更新 %1 台主機，目標版本 %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>已完成：%1 台已更新，%2 台失敗，%3 台已略過 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>主機更新報告</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>目標版本：%1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>開始於 %1，完成於 %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>主機：%1，已更新：%2，失敗：%3，已略過：%4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>位址或 ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>更新主機</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>選取主機</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>更新主機</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>選取要更新至版本 %1 的主機</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>選取要更新的主機</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>顯示已是最新版本的主機</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>顯示離線主機</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>版本不明</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>已過時</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>全部取消選取</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>已選取：%1 / %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>勾選選取的項目</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>取消勾選選取的項目</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>請至少選取一台主機。</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>無法檢查目前的主機版本。請檢查網際網路連線後再試一次。</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>正在將主機更新至版本 %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>已完成 %1 / %2 台主機，經過時間 %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>傳送命令後，每台主機有 %1 分鐘的時間重新上線。</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>正在傳送</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>正在等候主機</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>排入佇列</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>未更新</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>沒有回應</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>無法連線</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>已略過</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>關閉此視窗後更新仍會繼續。可從「管理 &gt; 更新主機」重新開啟。</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>更新已完成</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>更新已停止</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>主機版本 %1 的更新已於 %2 完成 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>主機版本 %1 的更新已於 %2 停止 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>已傳送 %1 台主機，已略過 %2 台</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>需要注意 (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>已略過 (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>已更新 (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>重試失敗項目 (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>在通訊錄中選取</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>更新更多主機...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>複製報告</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>主機沒有回應？請參閱&lt;a href=&quot;%1&quot;&gt;如何修復無法啟動的主機&lt;/a&gt;。</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>文字檔 (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID：%1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID：公用</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>已登入</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>離線/不明</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>連線記錄</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>新增連線...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>新增連線</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>匯入連線...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>從檔案匯入連線</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>匯出連線...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>將連線匯出至檔案</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>通訊錄管理員...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>內容...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>連線內容</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>更新主機...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>僅檢視</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>關於 Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>關於 Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源控制</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>文字訊息</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>預設連線內容...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>檢查新版本</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>重設面板配置</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>顯示導覽</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>顯示連線記錄</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>伺服器管理員...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>伺服器管理員</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>程式選項</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>使用者名稱動作</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>通訊錄已損毀</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>無法載入通訊錄「%1」：其檔案及檔案的備份複本均已損毀。

檔案：%2

選擇「保留原狀」將不變更該檔案：在檔案能再次讀取之前，通訊錄會保持空白且不會儲存。選擇「以空白通訊錄取代」：損毀的檔案會以另一個名稱保留在原處。</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>保留原狀</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>以空白通訊錄取代</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>無法移開通訊錄「%1」的損毀檔案。未進行任何變更。</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>通訊錄檔案 (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>匯出連線</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>無法將連線匯出至選取的檔案。</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>匯入連線</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>選取的檔案不是有效的通訊錄。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>通訊錄錯誤。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>測試文字</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>正在登入 %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>無法執行動作。存取遭拒。</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>同步伺服器無法存取、已離線或存取遭拒。</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>確認重新啟動</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>必須重新啟動應用程式才能重設面板配置。是否繼續？</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>匯入完成：已新增 %1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n 個連線</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個資料夾</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>通訊錄錯誤。</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>無法執行動作。同步伺服器無法存取或已離線。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>存取遭拒。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不要再顯示此訊息</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>有新版本可用。是否開啟下載頁面？</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>無法檢查新版本。</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>檢查更新時發生不明錯誤。</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>無法啟動任何網頁瀏覽器。新版本的下載位址為 %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作權</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. 著作權所有，並保留一切權利。</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>程式庫</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>網站：%1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>版本：%1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt 建置時的 OpenSSL 版本：%1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Qt 使用的 OpenSSL 版本：%1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>外部 OpenSSL 版本：%1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>新增通訊錄</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>通訊錄類型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>遠端（同步）</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>通訊錄存放位置</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>建立新的通訊錄檔案</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>開啟現有的通訊錄檔案</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>可用的通訊錄</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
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
        <translation>編輯通訊錄</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>通訊錄名稱</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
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
        <translation>通訊錄管理員</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>新增通訊錄...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>新增通訊錄</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>編輯通訊錄...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>編輯通訊錄</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>刪除通訊錄...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>刪除通訊錄</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>上移...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>下移...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>已有相同路徑的通訊錄。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>確定要從清單中移除「%1」嗎？</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>雲端</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(找不到檔案) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>此通訊錄的檔案已損毀，未能載入。檔案會保持原狀：在檔案能再次讀取之前，通訊錄會保持空白且不會儲存。

檔案：%1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>遠端主機不支援終端機模式。</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>驗證表單</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>正在初始化連線...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>已授予存取權</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>請輸入您的存取認證</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>正在驗證憑證...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>驗證已由使用者中斷</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>正在等候遠端使用者接受連線...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>正在等候遠端主機...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>正在進行自訂伺服器安全性驗證...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>正在驗證...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>遠端未設定密碼</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>一次性密碼錯誤</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>遠端使用者拒絕了連線</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>發生 Windows 安全性驗證錯誤</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>使用者認證無效</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>無法使用目前的安全性內容存取主機。請輸入有效的認證</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>需要登入伺服器</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>伺服器沒有回應</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>自訂伺服器安全性驗證錯誤</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>發生不明錯誤！</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>遠端主機設定中未啟用此驗證方式</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>連線因逾時遭拒</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>驗證 %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>遠端主機上必須至少啟用一種驗證方式。</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>主機的金鑰與 Viewer 在設定中快取的金鑰不符。這表示主機管理員已變更金鑰，或者您實際上連線到了冒充該主機的另一台電腦。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>如果您預期會有此變更並信任新金鑰，請按「是」以更新 Viewer 的快取並繼續連線。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>如果您想繼續連線但不更新快取，請按「否」。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>如果您想完全放棄此連線，請按「取消」。按「取消」是唯一確保安全的選擇。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>要儲存新金鑰嗎？</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>無法連線。</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>無法初始化驗證程序。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>安全性警告</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>憑證警告。可能有安全性風險。</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 剩餘嘗試次數：%2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>正在準備在遠端電腦上複製的 %n 個檔案...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>正在接收在遠端電腦上複製的 %n 個檔案：%1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>這些檔案共 %1，但此處只有 %2 的可用磁碟空間。</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>這些檔案共 %1，超過一次可接收的 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>無法接收「%1」（%2）。</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>遠端電腦未列出資料夾「%1」的內容。</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>檔案和資料夾超過 %1 個。</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>其資料夾巢狀超過 %1 層。</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>其中沒有任何名稱可在此處使用。</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>名稱「%1」無法在此處使用。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>無法在此處建立「%1」（%2）。</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>無法在此處為其建立資料夾（%1）。</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>未能接收這些檔案。</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>在遠端電腦上複製的檔案無法貼上到此處：%1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>無法從檔案 %2 載入通訊錄 %1。對它的變更無法儲存，因此在取代損毀的檔案之前，所有變更都會遭到拒絕。</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - 複本</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>連線名稱：</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接連線</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP 位址或 DNS 名稱：</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 連線</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID 伺服器：</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>變更...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>單一密碼安全性</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel 安全性</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>驗證方式：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>單一密碼</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows 安全性</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>自訂伺服器安全性</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>自動登入（僅限直接連線和自訂伺服器連線）</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>檢查直接連線的線上狀態</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>主機連接埠：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy 伺服器：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy 設定...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>檢視模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>延展</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>全螢幕延展</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>進階滑鼠捲動</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>維持長寬比</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>新一代編解碼器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質優先</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>傳統編解碼器</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>色彩格式：</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 位元 (16 777 215 色)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 位元 (65 535 色)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 位元 (256 色)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 位元 (16 色)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 位元 (2 色)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>啟用 FPS 限制</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>主機螢幕變黑</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>鎖定主機的滑鼠和鍵盤</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>停用 Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>移除桌布</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>擷取 Alpha 混色視窗</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>中斷連線時鎖定工作站</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>中斷連線時登出工作階段</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>註解：</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>排序順序：</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>本機滑鼠指標</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>將遠端游標形狀套用至本機游標</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>將本機游標形狀設為點</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>使用標準游標形狀</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>遠端電腦游標的呈現方式</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>啟用僅檢視模式</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>一律</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>鍵盤輸入模式</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>掃描碼輸入（預設）</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode 輸入</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>設為新連線的預設值</translation>
    </message>
    <message>
        <source> General</source>
        <translation> 一般</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> 安全性</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> 驗證</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> 網路</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> 遠端螢幕模式</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> 編解碼器</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> 其他內容</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> 游標</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> 鍵盤</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>確認還原</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>確定要還原預設參數嗎？</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>預設連線內容</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>內容：選取的連線 - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>內容：%1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID 伺服器：%1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>顯示記錄資料夾</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>正在下載檔案</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>正在上傳檔案</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>正在刪除檔案</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>無法建立檔案傳輸連線。</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>正在刪除：%1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>從：%1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>到：%1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>速度：%1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 / %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>檔案傳輸已完成，但發生錯誤。</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>正在複製檔案</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>目前檔案：</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>總計：</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>速度：-</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>新增書籤</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>遠端沒有回應</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>連線中斷</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 檔案傳輸</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 檔案</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>檔案資料夾</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>無法開啟資料夾：
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>無法建立檔案傳輸連線。</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>遠端電腦沒有回應。</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>遠端電腦傳送的資料夾清單無法讀取。</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>遠端電腦拒絕存取資料夾：
%1

在 Mac 上，請允許主機或代理程式存取檔案：按一下選單列中的圖示，然後選擇「系統存取」。</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>公用桌面</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>程式資料</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>請先開啟來源資料夾和目的地資料夾。</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>請先開啟資料夾。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>要刪除選取的 %n 個項目嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>無法重新命名。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>以目前使用者身分執行</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>以已登入使用者的帳戶存取遠端檔案系統</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>以系統身分執行</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>以 SYSTEM 帳戶存取遠端檔案系統</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>新增目前資料夾...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>管理書籤...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>本機電腦</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>遠端電腦</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>移至根目錄（我的電腦）</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 重新整理</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 編輯</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 複製</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 移動</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 新資料夾</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 刪除</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>書籤</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n 個檔案，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>已選取：%n，%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>未複製，因為目的地是該項目本身或位於其內部：
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>檔案太大，無法編輯（%1）。
可編輯的大小上限為 %2。</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>無法編輯此檔案：其名稱不是一般檔案名稱。</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>與遠端電腦的連線已中斷。</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>以下已編輯的檔案含有遠端電腦尚未取得的變更：
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>以下複製仍在進行：
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>要在關閉視窗之前等它們完成嗎？選擇「否」會停止它們。</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>要在關閉視窗之前上傳變更嗎？選擇「否」則變更只保留在已編輯的副本中。</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>要在關閉視窗之前上傳變更並等複製完成嗎？選擇「否」則變更只保留在已編輯的副本中，且複製會停止。</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>不會複製整個檔案系統（「/」）。</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>未複製，因為它們既非檔案也非資料夾：
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>沒有與「%1」關聯的程式：無法開啟。</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>沒有與「%1」關聯的程式：無法開啟。
副本位於 %2；在該處儲存的變更會在此視窗再次成為作用中時上傳。</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>對 %1 的變更未上傳：遠端電腦上的檔案仍保留原有內容。
您編輯的副本位於 %2。</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>無法使用此名稱：名稱不能是「.」或「..」，也不能包含「/」、「\」或 NUL 字元。</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>既非檔案也非資料夾，已略過：%1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>無法複製連結 %1：%2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>無法讀取資料夾 %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>未複製，因為目的地是該項目本身或位於其內部：%1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>管理書籤</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>選取 Internet-ID 伺服器</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>使用預設伺服器</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>自訂伺服器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN 碼：</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>授權合約</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>主機傳送了既非檔案也非資料夾的項目：%1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>已刪除檔案/目錄：%1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>找不到檔案/目錄：%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>未刪除檔案/目錄：%1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>主機傳回不明錯誤 %1：%2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>主機指定了選取範圍以外的路徑，已略過：%1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>已建立目錄：%1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>無法建立目錄：%1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>正在下載檔案 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>檔案「%1」已存在。要取代嗎？</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已略過：%1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>檔案將被覆寫：%1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>無法建立檔案：%1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>無法取代檔案：%1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>主機傳回非預期的回應 %1</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>%1 下的項目或資料夾層級過多（最多 %2 個項目和 %3 層）</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>選取的內容中有既非檔案也非資料夾的項目：%1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>正在上傳檔案 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>找不到目錄：%1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>上傳完成</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>已略過指向資料夾的連結：%1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>新增連線</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>連線名稱：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP 位址、&lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; 或 DNS 名稱：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>請輸入一次性密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>檢查更新：</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>上次檢查：</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>下次檢查：</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>立即檢查更新！</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>內建通知</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>停用自動擷取通知</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>擷取所有通知</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>介面語言：</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>介面佈景主題：</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>連線記錄</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>錯誤記錄</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>儲存至磁碟</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>顯示記錄資料夾</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>備份通訊錄</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>備份目錄</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>顯示備份資料夾</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> 更新</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>變更的語言將在應用程式重新啟動後生效。</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>電源控制</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件者</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>重新啟動遠端電腦</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>重新啟動至安全模式</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>關閉遠端電腦</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>登出遠端使用者</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>鎖定遠端電腦</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>讓遠端電腦進入睡眠狀態</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>讓遠端電腦休眠</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>關閉遠端顯示器</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>開啟遠端顯示器</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>電源控制 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>要對 %n 個收件者執行選取的電源動作嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy 設定</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>使用 Proxy 伺服器</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy 類型：</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy 伺服器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy 伺服器需要密碼</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>授權</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>請指定 Proxy 伺服器位址。</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>一般檢視</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>延展檢視</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>傳送 Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>取得遠端剪貼簿</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>設定遠端剪貼簿</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>將剪貼簿內容以按鍵傳送</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>傳送組合鍵至遠端電腦</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[控制]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[檢視]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>檢視模式</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>傳送按鍵</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>整個桌面</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (主要顯示器)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;連線已中斷。正在重新連線...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>憑證指紋：</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>編輯伺服器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新增伺服器</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>伺服器管理員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>確定要從清單中移除「%1」嗎？</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>通訊錄清單</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>略過已勾選項目</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>選取伺服器：</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>伺服器...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>使用者名稱或密碼無效。</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>公開金鑰錯誤。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>通訊錄錯誤。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>安全性警告</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>憑證警告。可能有安全性風險。</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>伺服器的金鑰與 Viewer 在設定中快取的金鑰不符。這表示伺服器管理員已變更金鑰，或者您實際上連線到了冒充該伺服器的另一台電腦。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>如果您預期會有此變更並信任新金鑰，請按「是」以更新 Viewer 的快取並繼續連線。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>如果您想繼續連線但不更新快取，請按「否」。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>如果您想完全放棄此連線，請按「取消」。按「取消」是唯一確保安全的選擇。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>要儲存新金鑰嗎？</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1 指紋：%1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>有新的通訊錄可用</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>伺服器上有新的同步通訊錄可供您使用。您要執行什麼動作？</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>顯示通訊錄清單</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>不支援此伺服器的版本。</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - 終端機</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>重設縮放</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>使用者內容</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>目前使用者</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>作業系統帳戶…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>使用遠端電腦上帳戶的使用者名稱和密碼登入</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>命令提示字元</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>預設 Shell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>作業系統帳戶 (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>沒有已登入的使用者</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>工作階段已停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>工作階段執行中</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>連線中斷</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>授權失敗</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>遠端主機不允許以作業系統帳戶登入。</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>遠端主機不支援終端機模式。</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>登入遭拒</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>遠端電腦拒絕以「%1」身分登入。</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>以作業系統帳戶登入</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>請檢查使用者名稱和密碼，然後再次登入。</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>以作業系統帳戶登入</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>請輸入 %1 上帳戶的使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>密碼會透過加密連線傳送至主機，且不會儲存。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>文字訊息</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件者</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>傳送後不要關閉此視窗</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>文字訊息 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>要傳送訊息給 %n 個收件者嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>已沒有收件者。要關閉視窗並捨棄訊息嗎？</translation>
    </message>
</context>
</TS>
