<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ClausulaIn</name>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abortar</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignorar</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>Etiqueta</name>
    <message>
        <source>Campo &apos;%1&apos; não encontrado no SQL do layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; de registro fixo sem tamanho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de fábrica inválido: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleLifecycle</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>SharedRoutines</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
</context>
<context>
    <name>quelt::frame</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não existe ou está indisponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço IP da balança não informado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta IP da balança inválida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::frame::ProductionListPlaceholder</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Entrada Producción</translation>
    </message>
    <message>
        <source>A lista de ordens de produção ainda não está disponível nesta versão.</source>
        <translation>La lista de órdenes de producción aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quelt::frame::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quelt::frame::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <source>Relatório gravado em %1</source>
        <translation>Informe guardado en %1</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>quelt::labels</name>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operação cancelada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::labels::TGeraEtiquetaTesteira</name>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TCF_Login</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="unfinished">&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_DetailGrid5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <source>Login para Liberação</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_Mensagem</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished">Mensaje</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número Caixa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished">&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Ok &lt;F5&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished">&amp;No</translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_MensagemPadrao</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished">Mensaje</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished">&amp;Sí</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished">&amp;No</translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_MensagensPesagemDesossa</name>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished">Mensaje</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberação para Aceitar o Peso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fecha a Janela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished">&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coluna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_Print_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="unfinished">&amp;Imprime</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TF_VerificaSenha</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::screens::TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished">&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quelt::serial::SerialLink</name>
    <message>
        <source>Porta serial não informada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 não é um dispositivo serial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A porta %1 já está aberta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
