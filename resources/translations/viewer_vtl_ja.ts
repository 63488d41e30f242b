<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP アドレス/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>接続の種類</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>並べ替え順</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>自動ログオン</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>最終 IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>更新が必要</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>スキップ: エージェント</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>スキップ: 最新</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>ログイン中...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>ホストを待機中... 残り %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>更新済み</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>未更新</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>応答なし</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>接続できません</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>接続がアドレス帳から削除されました</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>エージェントは新しいファイルのダウンロードで更新されます</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>すでに %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>接続中。コマンドの実行中にホストがパッケージをダウンロードします</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>コマンドを送信するためにログイン中</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>認証に失敗したため、コマンドは送信されませんでした</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>ホストがオフラインのため、コマンドは送信されませんでした</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>ログインが完了しなかったため、コマンドは送信されませんでした</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>接続が切断されたため、コマンドは届きませんでした</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>%1 にコマンドが届き、ホストはインストール中です</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>%1 にコマンドを送信後、接続が切断されました (ホストはおそらくインストール中です)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>ホストはまだ %1 でオンラインです</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>ホストがオフラインになりました (インストール中)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>ホストは再起動しましたが、%2 分後も %1 を報告しています: ホストのログを確認してください</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>%2 分後もホストは %1 でオンラインのままで、一度もオフラインになっていません: ホストのリモート更新の許可とインターネット接続を確認してください</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>コマンドの後 %1 分間接続がありません</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>ユーザーにより停止</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>ホストの更新</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>%1 台のホストで開始、対象バージョン %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>完了: 更新 %1、失敗 %2、スキップ %3 (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>ホスト更新レポート</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>対象バージョン: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>開始 %1、完了 %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>ホスト: %1、更新: %2、失敗: %3、スキップ: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>アドレスまたは ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>ホストの更新</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>ホストの選択</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>ホストの更新</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>バージョン %1 に更新するホストを選択してください</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>更新するホストを選択してください</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>最新のホストを表示</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>オフラインのホストを表示</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>旧バージョン</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>選択: %1 / %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>選択項目をチェック</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>選択項目のチェックを外す</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>ホストを 1 台以上選択してください。</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>現在のホストのバージョンを確認できません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>ホストをバージョン %1 に更新中</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 / %2 台のホストが完了、経過時間 %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>コマンドの後、各ホストがオンラインに戻るまで %1 分間待機します。</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>更新済み</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>ホストを待機中</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>未更新</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>応答なし</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>接続できません</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>このウィンドウを閉じても更新は続行されます。[管理] &gt; [ホストの更新] から再度開けます。</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>更新が完了しました</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>更新が停止されました</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>ホストのバージョン %1 への更新が %2 に完了しました (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>ホストのバージョン %1 への更新が %2 に停止されました (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>送信 %1 台、スキップ %2 台</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>要対応 (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>スキップ (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>更新済み (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>失敗分を再試行 (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>アドレス帳で選択</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>他のホストを更新...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>ホストが応答しない場合は、&lt;a href=&quot;%1&quot;&gt;起動しないホストの対処方法&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>テキスト ファイル (*.txt)|*.txt</translation>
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
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: パブリック</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>ログオン中</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>オフライン/不明</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>メイン ウィンドウ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>アドレス帳</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>接続ログ</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>接続の追加...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>新しい接続を追加します</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>接続のインポート...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>ファイルから接続をインポートします</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>接続のエクスポート...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>接続をファイルにエクスポートします</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>アドレス帳マネージャー...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>プロパティ...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>接続のプロパティ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>項目を削除します</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>ログオン</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>ホストの更新...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>フルコントロール</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>表示のみ</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Vantrel について...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Vantrel について</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源管理</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>テキスト メッセージ</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>既定の接続プロパティ...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>更新の確認...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>新しいバージョンを確認します</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>オンライン ヘルプ</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>パネルのレイアウトをリセット</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>ナビゲーションを表示</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>接続ログを表示</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>サーバー マネージャー...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>サーバー マネージャー</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>プログラムのオプション</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインイン中...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>ユーザー名の操作</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>破損したアドレス帳</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>アドレス帳 &quot;%1&quot; を読み込めませんでした: ファイルとそのバックアップ コピーの両方が破損しています。

ファイル: %2

[そのまま保持] を選ぶとファイルは変更されません: ファイルを再び読み込めるようになるまで、アドレス帳は空のままで保存もされません。[空のアドレス帳に置き換える] を選ぶと、破損したファイルは別の名前で同じ場所に保管されます。</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>そのまま保持</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>空のアドレス帳に置き換える</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>アドレス帳 &quot;%1&quot; の破損したファイルを移動できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>アドレス帳ファイル (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>接続のエクスポート</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>選択したファイルに接続をエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>接続のインポート</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>選択したファイルは有効なアドレス帳ではありません。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>アドレス帳のエラーです。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>設定のリセット</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>テスト テキスト</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>%1 にサインイン中</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>操作を実行できません。アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>同期サーバーにアクセスできないか、オフラインか、アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>再起動の確認</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>パネルのレイアウトをリセットするには、アプリケーションを再起動してください。続行しますか?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>インポートが完了しました: %1、%2 を追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n 個の接続</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n 個のフォルダー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>アドレス帳のエラーです。</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>操作を実行できません。同期サーバーにアクセスできないか、オフラインです。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>新しいバージョンが利用可能です。ダウンロード ページを開きますか?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>新しいバージョンを確認できません。</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>更新の確認中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Web ブラウザーを起動できませんでした。新しいバージョンは次の場所で提供されています: %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. All rights reserved.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Web サイト: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>バージョン: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Qt のビルド時の OpenSSL バージョン: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Qt が使用する OpenSSL バージョン: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>外部 OpenSSL バージョン: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>新しいアドレス帳の追加</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>アドレス帳の種類</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>リモート (同期)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>アドレス帳の保存先</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>新しいアドレス帳ファイルを作成</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>既存のアドレス帳ファイルを開く</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>利用可能なアドレス帳</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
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
        <translation>アドレス帳の編集</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>アドレス帳の名前</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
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
        <translation>アドレス帳マネージャー</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>新しいアドレス帳の追加...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>新しいアドレス帳の追加</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>アドレス帳の編集...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>アドレス帳の編集</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>アドレス帳の削除...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>アドレス帳の削除</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>上へ移動...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>下へ移動...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>同じパスのアドレス帳が既に存在します。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; を一覧から削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(ファイルが見つかりません) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>このアドレス帳のファイルは破損しているため、読み込まれませんでした。ファイルは変更されずにそのまま保持されます: ファイルを再び読み込めるようになるまで、アドレス帳は空のままで保存もされません。

ファイル: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>リモート ホストはターミナル モードをサポートしていません。</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>認証フォーム</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>接続を初期化しています...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>アクセスが許可されました</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>アクセス用の資格情報を入力してください</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>証明書を検証しています...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>ユーザーにより認証が中断されました</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>リモート ユーザーが接続を承認するのを待機しています...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>リモート ホストを待機しています...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>カスタム サーバー セキュリティで認証しています...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>認証しています...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>リモート側でパスワードが設定されていません</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>ワンタイム パスワードが違います</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>リモート ユーザーが接続を拒否しました</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Windows セキュリティ認証でエラーが発生しました</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>ユーザーの資格情報が無効です</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>現在のセキュリティ コンテキストではホストにアクセスできません。有効な資格情報を入力してください</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>サーバーへのサインインが必要です</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>サーバーから応答がありません</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>カスタム サーバー セキュリティ認証のエラー</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>不明なエラーが発生しました!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>この認証方式はリモート ホストの設定で有効になっていません</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>タイムアウトにより接続が拒否されました</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>認証 %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>リモート ホストで少なくとも 1 つの認証方式を有効にする必要があります。</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>ホストのキーが、Viewer の設定にキャッシュされているキーと一致しません。ホストの管理者がキーを変更したか、ホストになりすました別のコンピューターに接続している可能性があります。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>この変更が予期されたもので新しいキーを信頼する場合は、[はい] を押して Viewer のキャッシュを更新し、接続を続行してください。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>キャッシュを更新せずに接続を続行する場合は、[いいえ] を押してください。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>接続を完全に中止する場合は、[キャンセル] を押してください。確実に安全なのは [キャンセル] だけです。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>新しいキーを保存しますか?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>接続できません。</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>認証処理を初期化できませんでした。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>セキュリティの警告</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>証明書の警告です。セキュリティ侵害の可能性があります。</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 残りの試行回数: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>リモート コンピューターでコピーされた %n 個のファイルを準備しています...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>リモート コンピューターでコピーされた %n 個のファイルを受信しています: %1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ファイルのサイズは %1 ですが、ここで空いているディスク領域は %2 だけです。</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ファイルのサイズは %1 で、一度に受信できる %2 を超えています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>&quot;%1&quot; を受信できませんでした (%2)。</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>リモート コンピューターがフォルダー &quot;%1&quot; の内容を返しませんでした。</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>ファイルとフォルダーが %1 個を超えています。</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>フォルダーの階層が %1 階層を超えています。</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>どのファイル名もここでは使用できません。</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>名前 &quot;%1&quot; はここでは使用できません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>ここに &quot;%1&quot; を作成できません (%2)。</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>ファイルを置くフォルダーをここに作成できません (%1)。</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>ファイルを受信できませんでした。</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>リモート コンピューターでコピーされたファイルをここに貼り付けることはできません: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>アドレス帳 %1 をファイル %2 から読み込めませんでした。変更を保存できないため、破損したファイルが置き換えられるまで変更は拒否されます。</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - コピー</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>接続名:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接接続</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>IP アドレスまたは DNS 名:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 接続</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Internet-ID サーバー:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>変更...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>単一パスワード セキュリティ</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Vantrel セキュリティ</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ユーザー:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>認証方式:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>単一パスワード</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Windows セキュリティ</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>カスタム サーバー セキュリティ</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>追加設定</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>自動ログオン (直接接続とカスタム サーバー接続のみ)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>直接接続のオンライン状態を確認する</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>ホストのポート:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>プロキシ サーバー:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>プロキシの設定...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>全画面 (拡大縮小)</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>高度なマウス スクロール</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>縦横比を維持する</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>次世代コーデック</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質優先</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>従来のコーデック</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>色形式:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 ビット (16 777 215 色)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 ビット (65 535 色)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 ビット (256 色)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 ビット (16 色)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 ビット (2 色)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>FPS 制限を有効にする</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>ホストの画面を暗転する</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>ホストのマウスとキーボードをロックする</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Aero を無効にする (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>壁紙を削除する</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>アルファ ブレンド ウィンドウをキャプチャする</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>切断時にワークステーションをロックする</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>切断時に接続をログオフする</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>並べ替え順:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>ローカルのマウス ポインター</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>リモートのカーソル形状をローカル カーソルに適用する</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>ローカル カーソルの形状を点にする</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>標準のカーソル形状を使用する</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>リモート コンピューターのカーソルの描画</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>表示のみモードを有効にする</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>キーボード入力モデル</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>スキャン コード入力 (既定)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Unicode 入力</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>新しい接続の既定値として設定</translation>
    </message>
    <message>
        <source> General</source>
        <translation> 全般</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> セキュリティ</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> 認証</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> ネットワーク</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> リモート画面モード</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> コーデック</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> 追加のプロパティ</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> カーソル</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> キーボード</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>復元の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>既定のパラメーターに戻してもよろしいですか?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>既定の接続プロパティ</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>プロパティ: 選択した接続 - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>プロパティ: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Internet-ID サーバー: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>ログ フォルダーを表示</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>ファイルをアップロードしています</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>ファイルを削除しています</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>ファイル転送の接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>削除中: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>転送元: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>転送先: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>速度: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 / %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>ファイル転送はエラーで終了しました。</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>ファイルをコピーしています</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>転送元:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>転送先:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>現在のファイル:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>速度: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>ブックマークの追加</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>接続しています…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>リモートが応答しません</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - ファイル転送</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイ コンピューター</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>ファイル フォルダー</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>フォルダーを開けません:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>ファイル転送の接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>リモート コンピューターが応答しませんでした。</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>リモート コンピューターから読み取れないフォルダー一覧が送られました。</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>リモート コンピューターがフォルダーへのアクセスを拒否しました:
%1

Mac の場合は、ホストまたはエージェントにファイルへのアクセスを許可してください: メニュー バーのアイコンをクリックし、[システム アクセス] を選択します。</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>共通デスクトップ</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>プログラム データ</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>先に転送元フォルダーと転送先フォルダーを開いてください。</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>先にフォルダーを開いてください。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>選択した %n 個の項目を削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>名前を変更できません。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>現在のユーザーとして実行</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>ログオン中のユーザー アカウントでリモートのファイル システムにアクセスします</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>システムとして実行</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>SYSTEM アカウントでリモートのファイル システムにアクセスします</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>現在のフォルダーを追加...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>ブックマークの管理...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>ローカル コンピューター</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>リモート コンピューター</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>ルートへ移動 (マイ コンピューター)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 更新</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 編集</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 コピー</translation>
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
        <translation>F7 新規フォルダー</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 削除</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>ブックマーク</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n 個のファイル、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>選択: %n、%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>コピー先が項目自体またはその内部にあるため、コピーしませんでした:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>ファイルが大きすぎるため編集できません (%1)。
編集できるサイズの上限は %2 です。</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>このファイルは編集できません: 名前が通常のファイル名ではありません。</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>リモート コンピューターとの接続が切断されました。</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>次の編集したファイルには、リモート コンピューターにまだない変更があります:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>次のコピーはまだ実行中です:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>ウィンドウを閉じる前にコピーを完了させますか? [いいえ] を選ぶとコピーは停止されます。</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>ウィンドウを閉じる前に変更をアップロードしますか? [いいえ] を選ぶと変更は編集したコピーにのみ残ります。</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>ウィンドウを閉じる前に変更をアップロードし、コピーを完了させますか? [いいえ] を選ぶと変更は編集したコピーにのみ残り、コピーは停止されます。</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>ファイル システム全体 (&quot;/&quot;) はコピーされません。</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>ファイルでもフォルダーでもないため、コピーしませんでした:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>&quot;%1&quot; に関連付けられたプログラムがないため、開けません。</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>&quot;%1&quot; に関連付けられたプログラムがないため、開けません。
コピーは %2 にあります。そこで保存した変更は、このウィンドウが再びアクティブになったときにアップロードされます。</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>%1 への変更はアップロードされませんでした。リモート コンピューター上のファイルは以前の内容のままです。
編集したコピーは %2 にあります。</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>この名前は使用できません: 名前を &quot;.&quot; または &quot;..&quot; にすることはできず、&quot;/&quot;、&quot;\&quot;、NUL 文字を含めることもできません。</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>ファイルでもフォルダーでもないため、除外しました: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>リンク %1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>フォルダー %1 を読み取れません</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>コピー先が項目自体またはその内部にあるため、コピーしませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>ブックマークの管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID サーバーの選択</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>既定のサーバーを使用する</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>カスタム サーバー:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN コード:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>パスワードを保存</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>パスワードを保存</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>ホストからファイルでもフォルダーでもない項目が送られました: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>ファイル/ディレクトリを削除しました: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>ファイル/ディレクトリが見つかりません: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>ファイル/ディレクトリは削除されませんでした: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>ホストから不明なエラー %1 が返されました: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>ホストが選択範囲外のパスを指定したため、スキップしました: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>ディレクトリを作成しました: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>ディレクトリを作成できません: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>ファイルをダウンロード中 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>ファイル &quot;%1&quot; は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップしました: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>ファイルを上書きします: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>ファイルを置き換えられません: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>ホストから予期しない応答 %1 がありました</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>%1 以下の項目数またはフォルダー階層が多すぎます (最大 %2 項目、%3 階層)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>選択範囲にファイルでもフォルダーでもない項目が含まれています: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>ファイルをアップロード中 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>ディレクトリが見つかりません: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>アップロードが完了しました</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>フォルダーへのリンクをスキップしました: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>ファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>すべて置き換え</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>新しい接続</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>接続名:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP アドレス、&lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; または DNS 名:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>ワンタイム パスワードを入力してください</translation>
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
        <translation>オプション</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>更新の確認:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>前回の確認:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>次回の確認:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>今すぐ更新を確認!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>組み込みの通知</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>通知の自動取得を無効にする</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>すべての通知を取得</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>インターフェイスの言語:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>インターフェイスのテーマ:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>接続ログ</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>エラーのログ記録</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>ディスクに保存する</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>ログ フォルダーを表示</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>アドレス帳のバックアップ</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>バックアップ ディレクトリ</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>バックアップ フォルダーを表示</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> 更新</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>言語の変更は、アプリケーションの再起動後に有効になります。</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>電源管理</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>リモート コンピューターを再起動する</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>セーフ モードで再起動する</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>リモート コンピューターをシャットダウンする</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>リモート ユーザーをログオフする</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>リモート コンピューターをロックする</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>リモート コンピューターをスリープにする</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>リモート コンピューターを休止状態にする</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>リモートのディスプレイの電源を切る</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>リモートのディスプレイの電源を入れる</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>電源管理 - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>選択した電源操作を %n 件の送信先に実行しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシの設定</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>プロキシ サーバーを使用する</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>プロキシの種類:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>プロキシ サーバー:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>プロキシ サーバーにパスワードが必要</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>プロキシ サーバーのアドレスを指定してください。</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>メイン ウィンドウ</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>標準表示</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>拡大縮小表示</translation>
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
        <translation>フルコントロール</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del を送信</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>リモートのクリップボードを取得</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>リモートのクリップボードに設定</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>クリップボードをキー入力として送信</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>キーの組み合わせをリモート コンピューターに送信します</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[操作]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[表示]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>キーの送信</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>デスクトップ全体</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (プライマリ)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;接続が中断されました。再接続しています...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>証明書のフィンガープリント:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>サーバーの編集: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新しいサーバー</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>サーバー マネージャー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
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
        <translation>&quot;%1&quot; を一覧から削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>アドレス帳の一覧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>チェックした項目をスキップ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>自動的にサインインする</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>サーバーの選択:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>サーバー...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>ユーザー名またはパスワードが無効です。</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>公開キーのエラーです。</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>アドレス帳のエラーです。</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>セキュリティの警告</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>証明書の警告です。セキュリティ侵害の可能性があります。</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>サーバーのキーが、Viewer の設定にキャッシュされているキーと一致しません。サーバーの管理者がキーを変更したか、サーバーになりすました別のコンピューターに接続している可能性があります。</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>この変更が予期されたもので新しいキーを信頼する場合は、[はい] を押して Viewer のキャッシュを更新し、接続を続行してください。</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>キャッシュを更新せずに接続を続行する場合は、[いいえ] を押してください。</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>接続を完全に中止する場合は、[キャンセル] を押してください。確実に安全なのは [キャンセル] だけです。</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>新しいキーを保存しますか?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>SHA-1 フィンガープリント: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>新しいアドレス帳が利用可能です</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>サーバー上で新しい同期アドレス帳が利用可能になりました。どうしますか?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>アドレス帳の一覧を表示</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>サーバーのバージョンはサポートされていません。</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - ターミナル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>ズームのリセット</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>ユーザー コンテキスト</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>現在のユーザー</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>OS アカウント…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>リモート コンピューターのアカウントのユーザー名とパスワードでサインインします</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>コマンド プロンプト</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>既定のシェル</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>OS アカウント (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>ログオンしているユーザーがいません</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>セッションが停止しました</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続しています…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>セッション実行中</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>リモート ホストは OS アカウントでのサインインを許可していません。</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>リモート ホストはターミナル モードをサポートしていません。</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>サインインが拒否されました</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>リモート コンピューターが &quot;%1&quot; としてのサインインを拒否しました。</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>OS アカウントでサインイン</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>ユーザー名とパスワードを確認してから、もう一度サインインしてください。</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>OS アカウントでサインイン</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>%1 のアカウントのユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>パスワードは暗号化された接続でホストに送信され、保存されません。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>テキスト メッセージ</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>送信後にこのウィンドウを閉じない</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>テキスト メッセージ - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>%n 件の送信先にメッセージを送信しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>送信先が残っていません。ウィンドウを閉じてメッセージを破棄しますか?</translation>
    </message>
</context>
</TS>
