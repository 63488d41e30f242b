<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP 地址/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>连接类型</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>排序顺序</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>自动登录</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>上次 IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>用户</translation>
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
        <translation>注释</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>已跳过：代理程序</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>已跳过：已是最新</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>正在等待主机... 剩余 %1</translation>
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
        <translation>无响应</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>无法连接</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>连接已从地址簿中删除</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>代理程序通过下载新文件进行更新</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>已是 %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>正在连接；主机将在命令运行期间下载安装包</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>正在登录以发送命令</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>身份验证失败，命令未发送</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>主机离线，命令未发送</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>登录未完成，命令未发送</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>连接已断开，命令未送达</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>命令已于 %1 送达，主机正在安装</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>命令已于 %1 发送，连接已断开（主机可能正在安装）</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>主机仍在线，版本为 %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>主机已离线（正在安装）</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>主机已重启，但 %2 分钟后仍报告版本 %1：请查看主机日志</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>%2 分钟后主机仍在线，版本为 %1，且从未离线：请检查主机上的远程更新权限和 Internet 访问</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>发送命令后 %1 分钟内无连接</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>已被用户停止</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>更新主机</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>已开始更新 %1 台主机，目标版本 %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>已完成：%1 台已更新，%2 台失败，%3 台已跳过 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>主机更新报告</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>目标版本：%1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>开始于 %1，完成于 %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>主机：%1，已更新：%2，失败：%3，已跳过：%4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>地址或 ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>更新主机</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>选择主机</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>更新主机</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>选择要更新到版本 %1 的主机</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>选择要更新的主机</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>显示已是最新的主机</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>显示离线主机</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>已过期</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>全部取消选择</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>已选择：%1 / %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>勾选所选项</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>取消勾选所选项</translation>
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
        <translation>请至少选择一台主机。</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>无法检查当前的主机版本。请检查 Internet 连接后重试。</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>正在将主机更新到版本 %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>已完成 %1 / %2 台主机，已用时间 %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>发送命令后，每台主机有 %1 分钟时间重新上线。</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>正在等待主机</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>未更新</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>无响应</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>无法连接</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>关闭此窗口后更新仍会继续。可通过“管理 &gt; 更新主机”重新打开。</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>主机版本 %1 的更新已于 %2 完成 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>主机版本 %1 的更新已于 %2 停止 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>已发送 %1 台主机，已跳过 %2 台</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>需要注意 (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>已跳过 (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>已更新 (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>重试失败项 (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>在地址簿中选择</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>更新更多主机...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>复制报告</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>主机无响应？请参阅&lt;a href=&quot;%1&quot;&gt;如何修复无法启动的主机&lt;/a&gt;。</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>文本文件 (*.txt)|*.txt</translation>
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
        <translation>Internet-ID：公共</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>离线/未知</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>地址簿</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>连接日志</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>添加连接...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>添加新连接</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>导入连接...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>从文件导入连接</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>导出连接...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>将连接导出到文件</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>地址簿管理器...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>属性...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>连接属性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>更新主机...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>注销</translation>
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
        <translation>仅查看</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>关于 Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>关于 Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>电源控制</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>文本消息</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>默认连接属性...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>检查新版本</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>重置面板布局</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>显示导航</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>显示连接日志</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>服务器管理器...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>服务器管理器</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>程序选项</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>用户名操作</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>地址簿已损坏</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>无法加载地址簿“%1”：其文件和文件的备份副本均已损坏。

文件：%2

选择“保留原样”将不改动该文件：在文件能够再次读取之前，地址簿保持为空且不会保存。选择“替换为空地址簿”：损坏的文件将以另一个名称保留在原位置。</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>保留原样</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>替换为空地址簿</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>无法移走地址簿“%1”的损坏文件。未做任何更改。</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>地址簿文件 (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>导出连接</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>无法将连接导出到所选文件。</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>导入连接</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>所选文件不是有效的地址簿。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>地址簿错误。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>测试文本</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>正在登录 %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>确定要删除所选项目吗？</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>无法执行操作。访问被拒绝。</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>同步服务器无法访问、已离线或拒绝访问。</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>确认重启</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>需要重启应用程序才能重置面板布局。是否继续？</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>导入完成：已添加 %1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n 个连接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 个文件夹</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>地址簿错误。</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>无法执行操作。同步服务器无法访问或已离线。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>有新版本可用。是否打开下载页面？</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>无法检查新版本。</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>检查更新时发生未知错误。</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>无法启动任何 Web 浏览器。新版本的下载地址为 %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. 保留所有权利。</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>库</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>版本：%1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt 构建时的 OpenSSL 版本：%1</translation>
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
        <translation>添加新地址簿</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>地址簿类型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>远程（同步）</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>地址簿存储位置</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>创建新的地址簿文件</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>打开现有的地址簿文件</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>可用的地址簿</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>编辑地址簿</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>地址簿名称</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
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
        <translation>地址簿管理器</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>添加新地址簿...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>添加新地址簿</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>编辑地址簿...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>编辑地址簿</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>删除地址簿...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>删除地址簿</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>已存在相同路径的地址簿。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>确定要从列表中移除“%1”吗？</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(找不到文件) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>此地址簿的文件已损坏，未能加载。文件将原样保留：在文件能够再次读取之前，地址簿保持为空且不会保存。

文件：%1</translation>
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
        <translation>终端</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>远程主机不支持终端模式。</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>身份验证窗体</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>正在初始化连接...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>已授予访问权限</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>请输入您的访问凭据</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>正在验证证书...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>身份验证已被用户中断</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>正在等待远程用户接受连接...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>正在等待远程主机...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>正在进行自定义服务器安全身份验证...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>正在进行身份验证...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>远程端未设置密码</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>一次性密码错误</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>远程用户拒绝了连接</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>发生 Windows 安全身份验证错误</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>用户凭据无效</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>无法使用当前安全上下文访问主机。请输入有效的凭据</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>需要登录服务器</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>自定义服务器安全身份验证错误</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>发生未知错误！</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>远程主机设置中未启用此身份验证方式</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>连接因超时被拒绝</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>身份验证 %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>远程主机上必须至少启用一种身份验证方式。</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>主机的密钥与 Viewer 在设置中缓存的密钥不匹配。这意味着主机管理员更改了密钥，或者您实际连接到了冒充该主机的另一台计算机。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>如果您预期到此更改并信任新密钥，请点击“是”以更新 Viewer 的缓存并继续连接。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>如果您想继续连接但不更新缓存，请点击“否”。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>如果您想完全放弃此连接，请点击“取消”。点击“取消”是唯一确保安全的选择。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>保存新密钥？</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>无法连接。</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>无法初始化身份验证过程。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>安全警报</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>证书警告。可能存在安全风险。</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 剩余尝试次数：%2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>正在准备在远程计算机上复制的 %n 个文件...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>正在接收在远程计算机上复制的 %n 个文件：%1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>这些文件共 %1，而此处只有 %2 的可用磁盘空间。</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>这些文件共 %1，超过了一次可接收的 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>无法接收“%1”（%2）。</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>远程计算机未列出文件夹“%1”的内容。</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>文件和文件夹超过 %1 个。</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>其文件夹嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>其中没有任何名称可在此处使用。</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>名称“%1”无法在此处使用。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>无法在此处创建“%1”（%2）。</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>无法在此处为其创建文件夹（%1）。</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>未能接收这些文件。</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>在远程计算机上复制的文件无法粘贴到此处：%1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>无法从文件 %2 加载地址簿 %1。对它的更改无法保存，因此在替换损坏的文件之前，所有更改都将被拒绝。</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - 副本</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>连接名称：</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接连接</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP 地址或 DNS 名称：</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 连接</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID 服务器：</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>更改...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>单一密码安全</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel 安全</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>身份验证方式：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>单一密码</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows 安全</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>自定义服务器安全</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>附加</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>自动登录（仅限直接连接和自定义服务器连接）</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>检查直接连接的在线状态</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>主机端口：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>代理设置...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>查看模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>全屏拉伸</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>高级鼠标滚动</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>新一代编解码器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量优先</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度优先</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>经典编解码器</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>颜色格式：</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 位 (16 777 215 色)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 位 (65 535 色)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 位 (256 色)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 位 (16 色)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 位 (2 色)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>启用 FPS 限制</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>主机黑屏</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>锁定主机的鼠标和键盘</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>禁用 Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>移除桌面壁纸</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>捕获 Alpha 混合窗口</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>断开连接时锁定工作站</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>断开连接时注销会话</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>注释：</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>排序顺序：</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>本地鼠标指针</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>将远程光标形状应用于本地光标</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>将本地光标形状设为点</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>使用标准光标形状</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>远程计算机光标的呈现</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>启用仅查看模式</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>键盘输入模式</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>扫描码输入（默认）</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode 输入</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>设为新连接的默认值</translation>
    </message>
    <message>
        <source> General</source>
        <translation> 常规</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> 安全</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> 身份验证</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> 网络</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> 远程屏幕模式</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> 编解码器</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> 附加属性</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> 光标</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> 键盘</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>确认还原</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>确定要还原默认参数吗？</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>默认连接属性</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>属性：所选连接 - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>属性：%1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID 服务器：%1</translation>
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
        <translation>显示日志文件夹</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>正在下载文件</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>正在上传文件</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>正在删除文件</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>无法建立文件传输连接。</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>正在删除：%1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>从：%1</translation>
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
        <translation>文件传输已完成，但出现错误。</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>正在复制文件</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>当前文件：</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计：</translation>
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
        <translation>添加书签</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>远程端无响应</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 文件传输</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>无法打开文件夹：
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>无法建立文件传输连接。</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>远程计算机没有响应。</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>远程计算机发送的文件夹列表无法读取。</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>远程计算机拒绝访问文件夹：
%1

在 Mac 上，请允许主机或代理程序访问文件：点击菜单栏中的图标，然后选择“系统访问”。</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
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
        <translation>程序数据</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>请先打开源文件夹和目标文件夹。</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>请先打开一个文件夹。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称：</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>删除所选的 %n 个项目？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>无法重命名。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>以当前用户身份运行</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>以已登录用户的帐户访问远程文件系统</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>以系统身份运行</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>以 SYSTEM 帐户访问远程文件系统</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>添加当前文件夹...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>管理书签...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>本地计算机</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>远程计算机</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>转到根目录（我的电脑）</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 刷新</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 编辑</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 复制</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 移动</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 新建文件夹</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 删除</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n 个文件，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>已选择：%n，%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>未复制，因为目标是该项目本身或位于其内部：
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>文件太大，无法编辑（%1）。
可编辑的大小上限为 %2。</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>无法编辑此文件：其名称不是普通文件名。</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>与远程计算机的连接已断开。</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>以下已编辑的文件包含远程计算机尚未获得的更改：
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>以下复制仍在进行：
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>是否在关闭窗口之前等待它们完成？选择“否”将停止它们。</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>是否在关闭窗口之前上传更改？选择“否”则更改只保留在已编辑的副本中。</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>是否在关闭窗口之前上传更改并等待复制完成？选择“否”则更改只保留在已编辑的副本中，并且复制将被停止。</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>不会复制整个文件系统（“/”）。</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>未复制，因为它们既不是文件也不是文件夹：
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>没有与“%1”关联的程序：无法打开。</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>没有与“%1”关联的程序：无法打开。
副本位于 %2；在该处保存的更改会在此窗口再次激活时上传。</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>对 %1 的更改未上传：远程计算机上的文件仍保留原有内容。
您编辑的副本位于 %2。</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>无法使用此名称：名称不能是“.”或“..”，也不能包含“/”、“\”或 NUL 字符。</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>既不是文件也不是文件夹，已略过：%1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>无法复制链接 %1：%2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>无法读取文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>未复制，因为目标是该项目本身或位于其内部：%1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>管理书签</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>选择 Internet-ID 服务器</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>使用默认服务器</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>自定义服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN 码：</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>主机发送了一个既不是文件也不是文件夹的项目：%1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>文件/目录已删除：%1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>找不到文件/目录：%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>文件/目录未删除：%1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>主机返回未知错误 %1：%2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>主机指定了所选范围之外的路径，已跳过：%1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>目录已创建：%1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>无法创建目录：%1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>正在下载文件 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>文件“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>文件将被覆盖：%1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>无法创建文件：%1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>无法替换文件：%1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>主机返回了意外的应答 %1</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>%1 下的条目或文件夹层级过多（最多 %2 个条目和 %3 层）</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>所选内容中包含既不是文件也不是文件夹的项目：%1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>正在上传文件 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>找不到目录：%1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>已跳过指向文件夹的链接：%1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部跳过</translation>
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
        <translation>新建连接</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>连接名称：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP 地址、&lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; 或 DNS 名称：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>请输入一次性密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>检查更新：</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>上次检查：</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>下次检查：</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>立即检查更新！</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>内置通知</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>禁用自动获取通知</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>获取所有通知</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>界面语言：</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>界面主题：</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>连接日志</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>保存到磁盘</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>显示日志文件夹</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>备份地址簿</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>备份目录</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>显示备份文件夹</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> 更新</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>更改的语言将在应用程序重启后生效。</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>电源控制</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>接收者</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>重启远程计算机</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>重启到安全模式</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>关闭远程计算机</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>注销远程用户</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>锁定远程计算机</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>使远程计算机进入睡眠状态</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>使远程计算机休眠</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>关闭远程显示器</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>打开远程显示器</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>电源控制 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>对 %n 个接收者执行所选的电源操作？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>使用代理服务器</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>代理类型：</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>代理服务器需要密码</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>请指定代理服务器地址。</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>正常视图</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>拉伸视图</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>发送 Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>获取远程剪贴板</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>设置远程剪贴板</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>将剪贴板内容作为按键发送</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>向远程计算机发送组合键</translation>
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
        <translation>[查看]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>查看模式</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>发送按键</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>整个桌面</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (主显示器)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;连接已中断。正在重新连接...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>证书指纹：</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>编辑服务器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新建服务器</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>服务器管理器</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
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
        <translation>确定要从列表中移除“%1”吗？</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>地址簿列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>跳过已勾选项</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>选择服务器：</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>服务器...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>用户名或密码无效。</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>公钥错误。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>地址簿错误。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>安全警报</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>证书警告。可能存在安全风险。</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>服务器的密钥与 Viewer 在设置中缓存的密钥不匹配。这意味着服务器管理员更改了密钥，或者您实际连接到了冒充该服务器的另一台计算机。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>如果您预期到此更改并信任新密钥，请点击“是”以更新 Viewer 的缓存并继续连接。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>如果您想继续连接但不更新缓存，请点击“否”。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>如果您想完全放弃此连接，请点击“取消”。点击“取消”是唯一确保安全的选择。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>保存新密钥？</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1 指纹：%1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>有新的地址簿可用</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>服务器上有一个新的同步地址簿可供您使用。您想执行什么操作？</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>显示地址簿列表</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>不支持该服务器的版本。</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - 终端</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>用户上下文</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>当前用户</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>操作系统帐户…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>使用远程计算机上某个帐户的用户名和密码登录</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>命令提示符</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>默认 Shell</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>操作系统帐户 (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>没有已登录的用户</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>会话已停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>会话正在运行</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>授权失败</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>远程主机不允许使用操作系统帐户登录。</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>远程主机不支持终端模式。</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>远程计算机拒绝以“%1”身份登录。</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>使用操作系统帐户登录</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>请检查用户名和密码，然后重新登录。</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>使用操作系统帐户登录</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>请输入 %1 上某个帐户的用户名和密码。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>密码通过加密连接发送到主机，且不会被保存。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>文本消息</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>接收者</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>发送后不关闭此窗口</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>文本消息 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>向 %n 个接收者发送消息？</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>已没有接收者。关闭窗口并放弃消息？</translation>
    </message>
</context>
</TS>
