<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>stampwright::CommandLine</name>
    <message>
        <source>Changes the publication dates of the articles in a Quorvel news file.</source>
        <translation>Altera as datas de publicação dos artigos em um arquivo de notícias do Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>O arquivo de notícias a ser aberto (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARQUIVO]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>um arquivo por vez, por favor.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Mostra e lê as datas no fuso horário NOME: um fuso como Europe/Berlin (em maiúsculas ou minúsculas), local para o deste computador, ou UTC. Nesta execução é o fuso de todo arquivo, acima do lembrado para o arquivo, que não é alterado; sem ele, um arquivo é mostrado no seu fuso lembrado, ou em UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&quot;%1&quot; não é uma data e hora válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação no fluxo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>&quot;%1&quot; está fora do intervalo de tempo Unix permitido em um arquivo de notícias: de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>Não é possível salvar &quot;%1&quot;: nenhum arquivo pode ser criado na pasta &quot;%2&quot; (%3). Nada foi gravado. Peça permissão para criar arquivos nessa pasta ou use &quot;Salvar como…&quot; para salvar em outra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>Não é possível salvar &quot;%1&quot;: o arquivo não pode ser gravado (%2). Nada foi gravado. Torne o arquivo gravável para você ou use &quot;Salvar como…&quot; para salvar com outro nome</translation>
    </message>
</context>
<context>
    <name>stampwright::HelpText</name>
    <message>
        <source>Quorvel Stampwright changes the date and time of articles published with Quorvel, a free news script written in PHP:
%1

If you do not use Quorvel or do not know what PHP is, you have no use for this program and may simply delete it.

INSTRUCTIONS:
1) Quorvel keeps all dates and texts in a file named news.txt in its Quorvel/Data folder on your web server. You can open that file right there: choose &quot;File &gt; Open from Server&quot; and give its address, such as sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// works too). Or download the file to your computer and open it with &quot;Load news.txt&quot;.

2) The &quot;Main&quot; tab lists the articles of the file. As in the file itself, the newest articles stand at the top and the oldest at the bottom.

3) Double-click an article to edit its date and time. The program checks little, so type the date in exactly the form shown, which follows your system&apos;s regional settings. The date in the first column and in the edit dialog is converted for you into the Unix time that Quorvel uses.

4) Click &quot;Save&quot; to overwrite the file where you opened it, on your computer or on the server. The first save keeps the previous file beside it as &quot;news.txt.bak&quot;; keep a fresh copy of your own as well.

TIME ZONES:
The dates are shown and typed in one time zone, named at the right of the status bar. Choose the zone your site&apos;s pages show with &quot;View &gt; Time Zone&quot;: UTC, this computer&apos;s zone, or any other. No stamp changes when you switch; only the dates shown do. The program remembers the zone of each file. To open files in a zone from the start, give it on the command line: stampwright --time-zone Europe/Berlin news.txt

FILES ON THE SERVER:
A file opened from the server is read and saved over SFTP or FTPS; plain ftp:// only after a warning, since it sends your password unencrypted. A password is asked for when the server wants it and is never written to disk. A save on the server keeps the file&apos;s owner and permissions, and the file comes back in &quot;Open Recent&quot; like a local one.

DISCLAIMER:
Quorvel Stampwright was written for its author&apos;s own use. It comes with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.

FEEDBACK / SUPPORT:
The program is free and unsupported. Mail may or may not be answered, and no updates are planned beyond the fixes and features the author may add for personal use.

%2 &lt;%3&gt;</source>
        <translation>O Quorvel Stampwright altera a data e a hora de artigos publicados com o Quorvel, um script de notícias gratuito escrito em PHP:
%1

Se você não usa o Quorvel ou não sabe o que é PHP, este programa não tem utilidade para você e pode simplesmente ser excluído.

INSTRUÇÕES:
1) O Quorvel guarda todas as datas e textos em um arquivo chamado news.txt, na pasta Quorvel/Data do seu servidor web. Você pode abrir esse arquivo lá mesmo: escolha &quot;Arquivo &gt; Abrir do servidor&quot; e informe o endereço dele, por exemplo sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// também funciona). Ou baixe o arquivo para o seu computador e abra-o com &quot;Carregar news.txt&quot;.

2) A aba &quot;Principal&quot; lista os artigos do arquivo. Como no próprio arquivo, os artigos mais recentes ficam no topo e os mais antigos embaixo.

3) Clique duas vezes em um artigo para editar a data e a hora dele. O programa faz poucas verificações, então digite a data exatamente no formato mostrado, que segue as configurações regionais do seu sistema. A data na primeira coluna e na janela de edição é convertida automaticamente para o tempo Unix que o Quorvel usa.

4) Clique em &quot;Salvar&quot; para sobrescrever o arquivo onde você o abriu, no seu computador ou no servidor. O primeiro salvamento guarda o arquivo anterior ao lado dele como &quot;news.txt.bak&quot;; guarde também uma cópia recente por conta própria.

FUSOS HORÁRIOS:
As datas são mostradas e digitadas em um fuso horário, indicado à direita da barra de status. Escolha o fuso em que as páginas do seu site mostram as datas em &quot;Exibir &gt; Fuso horário&quot;: UTC, o fuso deste computador ou qualquer outro. Ao trocar, nenhum carimbo de tempo muda, só as datas mostradas. O programa lembra o fuso de cada arquivo. Para abrir arquivos em um fuso desde o início, informe-o na linha de comando: stampwright --time-zone Europe/Berlin news.txt

ARQUIVOS NO SERVIDOR:
Um arquivo aberto do servidor é lido e salvo por SFTP ou FTPS; ftp:// simples só depois de um aviso, pois ele envia sua senha sem criptografia. A senha é pedida quando o servidor a exige e nunca é gravada em disco. Ao salvar no servidor, o arquivo mantém seu dono e suas permissões, e volta em &quot;Abrir recentes&quot; como um arquivo local.

AVISO LEGAL:
O Quorvel Stampwright foi escrito para uso próprio do autor. Ele é fornecido sem nenhuma promessa ou garantia de qualquer tipo. Você pode usá-lo e repassá-lo livremente, por sua conta e risco.

COMENTÁRIOS / SUPORTE:
O programa é gratuito e não tem suporte. As mensagens podem ou não ser respondidas, e não há atualizações planejadas além das correções e recursos que o autor venha a adicionar para uso pessoal.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Tem mais de %1 artigos, mais do que a lista comporta</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>Falha ao gravar o novo texto</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>Falha ao sincronizar o novo texto com o disco</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Falha ao colocar o novo arquivo no lugar de %1</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>Falha ao sincronizar a pasta depois de colocar o novo arquivo no lugar</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>Falha ao manter uma cópia do texto anterior</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>Falha ao sincronizar a pasta</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>Falha ao truncar o arquivo para o tamanho do novo texto</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>; o texto anterior está guardado em %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>Falha ao ler o texto anterior a partir de %1</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>Falha ao restaurar o texto anterior a partir de %1</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>Falha ao remover %1</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>Falha ao remover a cópia do texto anterior, %1</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>Falha ao sincronizar a pasta depois de remover %1</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>Falha ao sincronizar a pasta do backup</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 contém o texto anterior de um salvamento interrompido: examine-o e depois restaure-o (abra o arquivo novamente para ser perguntado) ou remova-o. Nada foi alterado</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>Falha ao manter uma cópia do texto anterior em %1</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>ele não começa com sftp://, ftps:// ou ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>ele não indica nenhum arquivo no servidor</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>ele contém uma senha; deixe-a de fora, ela é pedida quando necessário</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>o nome de usuário dele não é válido</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>o host dele não é válido</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>a porta dele não é um número de 1 a 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>o caminho dele não é válido</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>Não foi possível devolver o texto anterior para %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>Não foi possível remover a cópia do texto anterior de %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>a chave de host do servidor mudou! Alguém pode estar interceptando a conexão (um ataque man-in-the-middle), ou a chave do servidor foi substituída. A conexão foi recusada; se a nova chave estiver correta, remova a antiga dos seus hosts conhecidos</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>o servidor recusou o login</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>não foi possível verificar o certificado do servidor, por isso a conexão foi recusada</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>o arquivo não está no servidor</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>o arquivo no servidor foi alterado por outra pessoa</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>a conexão caiu enquanto o arquivo no servidor era substituído, e não foi possível saber se ele foi substituído: verifique o arquivo no servidor</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>o arquivo no servidor está como estava</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>o servidor aceita apenas chaves e não aceitou nenhuma das suas para o usuário %1; verifique o nome de usuário e se sua chave pública está no servidor</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>o servidor não aceitou a senha nem a chave do usuário %1; verifique o nome de usuário e a senha, ou se sua chave pública está no servidor</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>o servidor desistiu após muitas tentativas de login malsucedidas, talvez porque o ssh lhe ofereceu chaves demais; indique a que deve ser usada com IdentityFile e IdentitiesOnly na sua configuração do ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>nada responde na porta %1 de %2; verifique o endereço e a porta</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>o servidor não respondeu a tempo; verifique o endereço e se o servidor está ligado e pode ser alcançado daqui</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>nenhum servidor com o nome %1 é conhecido; verifique a grafia</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>não foi possível verificar a chave de host do servidor, então a conexão foi recusada</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>a rede não tem caminho até o servidor; verifique sua conexão</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>o servidor fechou a conexão antes do login</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>o ssh não usa a chave %1, pois outros podem lê-la; deixe-a legível só para você com chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>o ssh não consegue ler o arquivo de chave %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>o servidor encerrou a conexão</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, e o arquivo no servidor está como era</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tempo Unix</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ texto dos dados</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Mesclar minhas alterações</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>Man&amp;ter as minhas</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Refaz suas alterações de data no arquivo como o outro programa o deixou</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Carrega o arquivo como o outro programa o deixou; suas alterações não salvas são perdidas</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Mantém a lista como está; ao salvá-la, pergunta-se antes de sobrescrever o arquivo</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Arquivo alterado</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(o artigo da linha %1 de %2 quando as alterações foram feitas)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de pesquisa</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 correspondência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Limpa o campo de pesquisa</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondências</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Vai para o artigo correspondente anterior</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Vai para o próximo artigo correspondente</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de pesquisa</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 correspondência</numerusform>
            <numerusform>%1 correspondências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>O formato de data/hora digitado não é válido.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>Uma linha do arquivo não pôde ser lida, por isso a lista não pode ser ordenada. Corrija o arquivo e carregue-o novamente.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Altera 1 artigo: a nova data é %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>&amp;Carregar news.txt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>D&amp;eslocar datas…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Localizar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Ajuda etc.</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Ferramentas de depuração – Conversão: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>para &amp;tempo Unix</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>valor Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Valor Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tempo Unix</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>para &amp;data e hora</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Data / hora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Programa gratuito escrito por %1: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Alterar data</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Edite a data/hora
Por exemplo: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Digite a data no formato %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>A data está fora do intervalo permitido em um arquivo de notícias.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Um arquivo de notícias comporta datas de %1 a %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Definir para o momento atual</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Deslocar datas</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 artigo ficaria com uma data fora do intervalo permitido em um arquivo de notícias.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>O primeiro está na linha %1 e ficaria com a data %2. Um arquivo de notícias comporta datas de %3 a %4. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Lendo… %1 de %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Não foi possível iniciar nenhum aplicativo para abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Abra o arquivo em um editor de texto de sua preferência.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Esta lista está incompleta: não foi possível ler a linha %1 de %2. Corrija essa linha e carregue o arquivo novamente.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Salvo; sem backup: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>A&amp;brir recentes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>&amp;Sobre o Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>Sobre o Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Altera as datas de publicação dos artigos em um arquivo de notícias do Quorvel.&lt;/p&gt;&lt;p&gt;Programa gratuito: não tem custo nem suporte e é fornecido sem nenhuma promessa ou garantia de qualquer tipo. Você pode usá-lo e repassá-lo livremente, por sua conta e risco.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Lendo… %1 artigo</numerusform>
            <numerusform>Lendo… %1 artigos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (ausente)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Limpar menu</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Menu do artigo</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Nenhum arquivo carregado</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>O número de artigos ou o andamento do carregamento</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Alça de redimensionamento</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Arraste para redimensionar a janela</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Abre um arquivo de notícias e lista seus artigos</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Grava as datas alteradas no arquivo</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>O arquivo carregado</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Pressione Enter ou clique duas vezes para alterar a data de um artigo</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>O tempo Unix da data no campo Data e hora</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Converte a data do campo Data e hora em tempo Unix</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Converte o tempo Unix em uma data</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de rolagem vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Interrompe a leitura do arquivo e mantém a lista como estava (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Alterando a data de %1 artigo…</numerusform>
            <numerusform>Alterando as datas de %1 artigos…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>&amp;Alterar data…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>Definir para o momento a&amp;tual</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Fuso horário</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Outro…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>O fuso horário em que as datas são mostradas e lidas</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Fuso deste &amp;computador (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>O fuso horário %1 não existe.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>As datas são mostradas em UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>Este sistema não tem um banco de dados de fusos horários, por isso só o UTC está disponível.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>O fuso horário %1 deste computador não está no banco de dados de fusos horários.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuso horário: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 não existe em %2: os relógios passaram de %3 para %4 (de %5 para %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 ocorre duas vezes em %2: os relógios foram atrasados de %3 para %4. A qual momento você se refere?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Nada mudaria.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>A lista está incompleta: não foi possível ler uma linha do arquivo.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Interrompe o salvamento enquanto o arquivo ainda está como estava (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Esta lista está incompleta: não foi possível ler a linha %1 de %2 (%3). Corrija essa linha e carregue o arquivo novamente.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Salvo, mas: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>Uma linha do arquivo não pôde ser lida durante o carregamento, por isso a lista está incompleta e não pode ser salva. Corrija o arquivo e carregue-o novamente.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 é um link simbólico.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>Não foi possível criar %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Não é possível salvar uma lista vazia</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>O salvamento foi interrompido; o arquivo está como estava.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>O novo texto já estava no lugar quando o salvamento ia ser interrompido: o arquivo está salvo.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Salvando… A janela será fechada assim que o arquivo for salvo.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>&amp;Abrir do servidor…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Abrir do servidor</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Endereço do arquivo de notícias, como sftp://usuário@servidor/pasta/news.txt ou ftps://usuário@servidor/pasta/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Restaurando o texto anterior… A janela será fechada assim que ele estiver no arquivo.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Removendo a cópia do texto anterior… A janela será fechada assim que ela for removida.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Restaurando o texto anterior…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Removendo a cópia do texto anterior…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>A senha foi retirada do endereço: um endereço é mostrado e lembrado, por isso nunca contém uma. Digite a senha quando o servidor pedir.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>Não é possível abrir esse endereço: %1. Corrija-o e tente de novo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Entrando…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>Salvando %1 em %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>Lendo %1: %2 de %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Suas alterações de data foram mescladas ao arquivo como ele está agora. Confira-as e salve.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>Não foi possível ler a linha %1 de %2.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Suas alterações não foram mescladas: as linhas a partir dali seriam perdidas. Corrija essa linha e mescle novamente.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Mesclar minhas alterações</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>O salvamento falhou; o arquivo está como estava.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 foi salvo.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 foi alterado por outro programa.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 foi alterado por outro programa: os mesmos artigos, com outras datas ou em outra ordem.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 artigo adicionado</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n artigo adicionado</numerusform>
            <numerusform>%n artigos adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 foi alterado por outro programa: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 artigo removido</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n artigo removido</numerusform>
            <numerusform>%n artigos removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 removido</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n removido</numerusform>
            <numerusform>%n removidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 foi alterado por outro programa: %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 foi alterado no servidor.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>Não foi possível restaurar as alterações não salvas: elas não correspondem mais ao arquivo.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Interrompe a mesclagem e mantém a lista como estava (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>Lendo %1 para mesclar suas alterações…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>Lendo %1 para mesclar suas alterações… %2 de %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>Lendo %1 para mesclar suas alterações… %2 artigo</numerusform>
            <numerusform>Lendo %1 para mesclar suas alterações… %2 artigos</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>A mesclagem foi interrompida; a lista está como estava.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 item em news.txt</numerusform>
            <numerusform>%1 itens em news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 item em %2</numerusform>
            <numerusform>%1 itens em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 artigo, na linha %1, ficaria com uma data fora do intervalo permitido em um arquivo de notícias.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 artigo, na linha %2, ficaria com uma data fora do intervalo permitido em um arquivo de notícias.</numerusform>
            <numerusform>%1 artigos ficariam com uma data fora do intervalo permitido em um arquivo de notícias; o primeiro está na linha %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Altera %1 artigo: as novas datas vão de %2 a %3.</numerusform>
            <numerusform>Altera %1 artigos: as novas datas vão de %2 a %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 artigo ficaria com uma data fora do intervalo permitido em um arquivo de notícias.</numerusform>
            <numerusform>%1 artigos ficariam com uma data fora do intervalo permitido em um arquivo de notícias.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Ele está na linha %1 e ficaria com a data %2. Um arquivo de notícias comporta datas de %3 a %4. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>Abrir no editor de &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Abre o arquivo no editor de texto do sistema para corrigir a linha</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Carrega o arquivo novamente</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Lista incompleta</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Artigos</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Mesclar minhas alterações</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n das suas alterações de data não pôde ser mesclada em “%1” como está agora sem adivinhar. Escolha qual data cada artigo mantém.</numerusform>
            <numerusform>%n das suas alterações de data não puderam ser mescladas em “%1” como está agora sem adivinhar. Escolha qual data cada artigo mantém.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artigo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Minha</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Deles</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>removido</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Usar a minha</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Usar a deles</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Antes: %1. Minha: %2. Deles: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Usar a minha para %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Usar a deles para %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>“Usar a minha” não está disponível: o artigo não existe mais.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>“Usar a minha” não está disponível: o texto aparece mais de uma vez.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Usar a &amp;minha em todos</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Usar a &amp;deles em todos</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>As datas alteradas serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>&quot;%1&quot; foi removido ou renomeado por outro programa depois de ter sido carregado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>&quot;%1&quot; foi alterado por outro programa depois de ter sido carregado.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>Sobrescrevê-lo com a lista mostrada aqui? As alterações do outro programa seriam perdidas.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>Não é possível manter a versão anterior de &quot;%1&quot;: não foi possível criar o backup &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>Salvar mesmo assim? A versão anterior seria perdida.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Salvar &amp;sem backup</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>O salvamento de &quot;%1&quot; foi interrompido durante a gravação no arquivo, que pode conter parte do novo texto. O texto anterior está guardado em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>Restaurar o texto anterior no arquivo e lê-lo novamente?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>&amp;Descartar a cópia</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Decidir mais &amp;tarde</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>Não é possível estabelecer a autenticidade do servidor %1: a chave dele não está entre os hosts conhecidos.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>A impressão digital da chave %1 dele é:
%2

Conecte-se somente se esta for a impressão digital que o administrador ou a empresa de hospedagem do seu servidor informa para ele.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>Conectar &amp;uma vez</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Conectar e &amp;lembrar</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Não foi possível verificar o certificado de %1: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 usa FTP simples: sua senha e o arquivo trafegam sem criptografia, e qualquer pessoa no caminho pode lê-los ou alterar o arquivo.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Use um endereço sftp:// ou ftps:// se o servidor oferecer um.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>Conectar &amp;sem criptografia</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>O servidor de %1 não consegue colocar o novo arquivo no lugar do antigo em uma só etapa: por um momento, o site pode não encontrar nenhum arquivo de notícias.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Outro certificado deste servidor é confiável agora, com a impressão digital:
%1
Confiar neste o substitui. O certificado de um servidor muda quando é renovado, mas também quando alguém intercepta a conexão.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>A impressão digital SHA-256 dele é:
%1

Confie neste certificado somente se esta for a impressão digital do próprio certificado do seu servidor: uma vez, até esta janela ser fechada, ou lembrando-o para este servidor daqui em diante.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>Confiar &amp;uma vez</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Confiar e &amp;lembrar</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>Recarregar %1 e descartar sua alteração de data não salva?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>Recarregar %1 e descartar sua %n alteração de data não salva?</numerusform>
            <numerusform>Recarregar %1 e descartar suas %n alterações de data não salvas?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>Restaurá-las? Elas voltam sem salvar e podem ser desfeitas.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>O registro delas foi cortado durante a gravação, por isso nenhuma é restaurada.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>O registro delas está danificado ou não corresponde ao arquivo, por isso nenhuma é restaurada.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>&amp;Restaurar minhas alterações</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Guardar para &amp;depois</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Havia alterações em &quot;%1&quot; não salvas quando o %2 foi fechado pela última vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>“%1” foi alterado no servidor desde que foi carregado.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>Mesclar suas alterações de data no arquivo como está agora? Sobrescrevê-lo com a lista mostrada aqui perderia as outras alterações.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Mesclar minhas alterações</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>O arquivo mudou desde então. Restaurá-las no arquivo como ele está agora? As que não se encaixam mais são mostradas primeiro; elas voltam sem salvar e podem ser desfeitas.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Nota de salvamento</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Deslocar datas</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Deslocar a data do artigo selecionado em:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Dias:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Horas:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Segundos:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>Números negativos deslocam as datas para trás.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Deslocar a data de %1 artigo selecionado em:</numerusform>
            <numerusform>Deslocar as datas dos %1 artigos selecionados em:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>A frase secreta não desbloqueou a chave %1. Digite-a novamente ou cancele.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Para conectar a %1, o ssh precisa da frase secreta da sua chave %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>A chave de segurança %1 não aceitou o PIN. Digite-o novamente ou cancele.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Para conectar a %1, digite o PIN da sua chave de segurança %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>O servidor %1 não aceitou a senha do usuário %2. Digite-a novamente ou cancele.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>O servidor %1 pede a senha do usuário %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>A senha do usuário %2 em %1 expirou: digite primeiro a atual.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Escolha uma nova senha para o usuário %2 em %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Digite mais uma vez a nova senha do usuário %2 em %1.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>O servidor %1 não aceitou a resposta do usuário %2. Responda novamente ou cancele.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>O servidor %1 pergunta ao usuário %2, com as próprias palavras:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>Essa resposta não foi aceita. Tente novamente ou cancele.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Conectando a %1, o ssh pergunta:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Permitir</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>Permitir que o ssh use sua chave %1 para conectar a %2?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>A chave de host %1 de %2 difere da conhecida para o endereço IP %3. Alguém pode estar interceptando a conexão.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>Conectar &amp;mesmo assim</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Conectando a %1: o ssh pede o seu consentimento:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Para conectar a %1, toque sua chave de segurança (a chave %2 %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Conectando a %1, o ssh informa:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>&amp;Localizar um fuso:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
</TS>
