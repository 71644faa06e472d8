-- Tables of the ERP schema family that the module reads and writes.
-- Ids and codes are numeric (read by the module as 64-bit floats), weights
-- numeric, moments timestamp(0), 0/1 switches smallint, codes varchar.

-- quelt.clausula_in, the session work table of IN lists, is defined in
-- 120_clausula_in_per_session.sql: each session sees only its own rows.

-- Single-row global configuration flags; `VERSAO_CONTROLE_ESTOQUE` is the stock-control version (1 or 2).
CREATE TABLE IF NOT EXISTS quelt.config_quelt (
    gerar_estoque_abate smallint,
    imprimir_etq_quarteio smallint,
    utiliza_rendimento smallint,
    versao_controle_estoque integer
);

-- Session key/value rows (name, n_value, c_value); the host leaves its connection parameters here under names beginning with "*BDE*".
CREATE TABLE IF NOT EXISTS quelt.quelt_session (
    name varchar(200),
    n_value numeric,
    c_value varchar(4000)
);

-- Companies; sif is the company's federal inspection number printed on labels; `LOGOTIPO` is the company's logo picture printed on reports.
CREATE TABLE IF NOT EXISTS quelt_fis.empresa (
    codigo_empresa numeric PRIMARY KEY,
    razao_social varchar(200),
    logotipo bytea,
    sif varchar(100)
);

-- Accounting inconsistencies listed by the consistency report.
CREATE TABLE IF NOT EXISTS quelt_fis.inconsistencia_contabilizacao (
    data timestamp(0),
    descricao varchar(200),
    descricao_erro text,
    especie varchar(100)
);

-- Warehouses (stock rooms) per company; devolucao marks the returns warehouse.
CREATE TABLE IF NOT EXISTS quelt_mat.almoxarifado (
    codigo_almoxarifado numeric PRIMARY KEY,
    codigo_empresa numeric,
    devolucao smallint,
    nome varchar(200)
);

-- Cold chambers.
CREATE TABLE IF NOT EXISTS quelt_mat.camara (
    descricao varchar(200),
    id_camara numeric PRIMARY KEY,
    numero_camara numeric
);

-- Storage addresses inside a warehouse.
CREATE TABLE IF NOT EXISTS quelt_mat.endereco_almoxarifado (
    busca varchar(200),
    codigo_almoxarifado numeric,
    descricao varchar(200),
    id_endereco_almoxarifado numeric PRIMARY KEY
);

-- Materials (raw materials); id_layout_exp is the material's label layout.
CREATE TABLE IF NOT EXISTS quelt_mat.material (
    codigo_almoxarifado numeric,
    codigo_material numeric PRIMARY KEY,
    id_layout_exp numeric
);

-- Stock movement types.
CREATE TABLE IF NOT EXISTS quelt_mat.tipo_movimentacao (
    codigo_tipo_movimentacao numeric PRIMARY KEY,
    especie_relacionada numeric
);

-- Printer graphics files (GRF images) belonging to a package.
CREATE TABLE IF NOT EXISTS quelt_pcp.arquivos_grf (
    arquivo bytea,
    id_arquivos_grf numeric PRIMARY KEY,
    id_pacote_grf numeric,
    nome_arquivo varchar(200)
);

-- Log of printer graphics files sent to a printer port from a workstation.
CREATE TABLE IF NOT EXISTS quelt_pcp.arquivos_grf_impressao (
    data_impressao timestamp(0),
    descricao_pacote text,
    estacao_trabalho varchar(100),
    id_arquivos_grf numeric,
    id_arquivos_grf_impressao numeric PRIMARY KEY,
    nome_arquivo varchar(200),
    porta_impressao varchar(100),
    usuario_impressao varchar(100)
);

-- Scale models: decoding routine letter (rotina, default 'G'), weight sending form and the weighing sequence position and size.
CREATE TABLE IF NOT EXISTS quelt_pcp.balanca (
    forma_envio_peso integer,
    id_balanca numeric PRIMARY KEY,
    nome_modelo_balanca varchar(200),
    posicao_inicio_seq_pesagem integer,
    rotina varchar(100),
    tamanho_seq_pesagem integer
);

-- Production stop categories.
CREATE TABLE IF NOT EXISTS quelt_pcp.categoria_parada (
    descricao varchar(200),
    id_categoria_parada numeric PRIMARY KEY
);

-- Production stop reasons within a category.
CREATE TABLE IF NOT EXISTS quelt_pcp.categoria_parada_motivo (
    descricao varchar(200),
    id_categoria_parada numeric,
    id_categoria_parada_motivo numeric PRIMARY KEY
);

-- Production stop records: line, production plan, reason, operator, workstation, start and end.
CREATE TABLE IF NOT EXISTS quelt_pcp.controle_parada_producao (
    data_hora_final timestamp(0),
    data_hora_inicio timestamp(0),
    estacao_trabalho varchar(100),
    id_categoria_parada_motivo numeric,
    id_controle_parada_producao numeric PRIMARY KEY,
    id_linha_producao numeric,
    id_tabela_pcp numeric,
    operador varchar(100),
    origem_parada varchar(100)
);

-- Product families; referencia_rastreabilidade drives traceability.
CREATE TABLE IF NOT EXISTS quelt_pcp.familia (
    descricao varchar(200),
    id_familia numeric PRIMARY KEY,
    referencia_rastreabilidade varchar(100)
);

-- Lot parameters allowed for a family.
CREATE TABLE IF NOT EXISTS quelt_pcp.familia_lote (
    id_parametro_lote numeric
);

-- Raw materials accepted by a family.
CREATE TABLE IF NOT EXISTS quelt_pcp.familia_materia_prima (
    codigo_material numeric,
    id_familia numeric
);

-- Technical-sheet (recipe) items.
CREATE TABLE IF NOT EXISTS quelt_pcp.ficha_tecnica_item (
    alteracao_producao smallint,
    codigo_material numeric,
    id_ficha_tecnica numeric,
    id_ficha_tecnica_item numeric PRIMARY KEY
);

-- Substitute materials of a technical-sheet item.
CREATE TABLE IF NOT EXISTS quelt_pcp.ficha_tecnica_item_sub (
    codigo_material numeric,
    id_ficha_tecnica_item numeric
);

-- Hook racks (gancheiras) assembled with pieces of one product, with creation and disassembly stamps.
CREATE TABLE IF NOT EXISTS quelt_pcp.gancheira (
    data_criacao timestamp(0),
    data_desmontagem timestamp(0),
    id_gancheira numeric PRIMARY KEY,
    sequencial_produto numeric,
    usuario_criacao varchar(100),
    usuario_desmontagem varchar(100)
);

-- Status history of a production plan (started, stopped, closed) with end time.
CREATE TABLE IF NOT EXISTS quelt_pcp.historico_horas_tabela_pcp (
    data_fim timestamp(0),
    id_tabela_pcp numeric,
    situacao varchar(100)
);

-- Fields of a barcode layout: the field name (COLUNA_RELACIONADA, such as NUMERO_CAIXA or CODIGO_FABRICA), its 1-based start and its length.
CREATE TABLE IF NOT EXISTS quelt_pcp.item_parametro_codigo_barras (
    coluna_relacionada varchar(100),
    id_parametro_codigo_barras numeric,
    posicao integer,
    qtd_digitos integer
);

-- Items (products) of a production plan with planned and produced quantities, tolerance, label layout, language and sales order.
CREATE TABLE IF NOT EXISTS quelt_pcp.item_tabela_pcp (
    fator_rastreabilidade_desossa numeric,
    id_idioma numeric,
    id_item_tabela_pcp numeric PRIMARY KEY,
    id_layout_exp numeric,
    id_ordem_venda numeric,
    id_tabela_pcp numeric,
    quantidade_produzida numeric,
    quantidade_produzir numeric,
    sequencial_produto numeric,
    situacao varchar(100),
    tolerancia numeric
);

-- Production lines with their process type, entry form, warehouse, label layout for deboning entry, factory code and behaviour switches.
CREATE TABLE IF NOT EXISTS quelt_pcp.linha_producao (
    ativa smallint,
    bloqueia_materia_prima_vencida smallint,
    codigo_almoxarifado_producao numeric,
    codigo_empresa numeric,
    codigo_fabrica numeric,
    descricao varchar(200),
    exibir_qntd_prog_ent_prod smallint,
    forma_entrada_padrao varchar(100),
    gera_materia_prima_produto smallint,
    id_endereco_almoxarifado numeric,
    id_layout_etq_entrada_desossa numeric,
    id_linha_producao numeric PRIMARY KEY,
    id_local_producao numeric,
    localiza_op_said_prod_codbarra smallint,
    permitir_subst_mp_ent_prod smallint,
    possui_etapas_producao smallint,
    tipo_processo varchar(100),
    tp_mov_entrada_retorno_des numeric,
    utiliza_retorno_materia_prima smallint
);

-- Processes (stages) of a line, in sequence, with entry/exit weighing and label printing switches.
CREATE TABLE IF NOT EXISTS quelt_pcp.linha_producao_processo (
    agrupar smallint,
    id_linha_producao numeric,
    id_linha_producao_processo numeric PRIMARY KEY,
    id_processo numeric,
    imprimir_etiqueta smallint,
    pesagem_entrada smallint,
    pesagem_saida smallint,
    sequencia integer
);

-- Production locations.
CREATE TABLE IF NOT EXISTS quelt_pcp.local_producao (
    id_local_producao numeric PRIMARY KEY,
    descricao varchar(200)
);

-- Production locations allowed to a user.
CREATE TABLE IF NOT EXISTS quelt_pcp.local_producao_usuario (
    id_local_producao numeric,
    id_parametros numeric,
    usuario varchar(100)
);

-- Stock units: every labelled box or piece in stock, identified by id_lote_entrada and by its box serial numero_caixa; carries product, weights, tares, dates, origin, warehouse address, pallet, cancellation and dispatch state.
CREATE TABLE IF NOT EXISTS quelt_pcp.lote_entrada (
    bloqueado smallint,
    cancelado smallint,
    codigo_almoxarifado numeric,
    codigo_sif varchar(100),
    corte_menor smallint,
    data_abate timestamp(0),
    data_cancelamento timestamp(0),
    data_conferencia_pallet timestamp(0),
    data_congelamento timestamp(0),
    data_etiqueta timestamp(0),
    data_impressa timestamp(0),
    data_montagem_pallet timestamp(0),
    data_movimentacao_saida timestamp(0),
    data_producao timestamp(0),
    data_validade timestamp(0),
    desossa smallint,
    especie_movimento varchar(100),
    estorno smallint,
    exclui_estoque smallint,
    expedicao smallint,
    expedido smallint,
    id_camara numeric,
    id_endereco_almoxarifado numeric,
    id_gancheira numeric,
    id_idioma numeric,
    id_item_lote_devolucao numeric,
    id_item_pedido_lote numeric,
    id_item_recepcao_produto numeric,
    id_item_tabela_pcp numeric,
    id_linha_producao numeric,
    id_local_producao numeric,
    id_lote_anterior numeric,
    id_lote_entrada numeric PRIMARY KEY,
    id_motivo_estorno numeric,
    id_ordem_venda numeric,
    id_pallet numeric,
    id_pallet_expedicao numeric,
    id_parametro_lote numeric,
    id_rastreio_origem numeric,
    id_requisicao_produto_item numeric,
    id_tabela_pcp numeric,
    item_pedido_lote_armazenagem numeric,
    liberado smallint,
    liberado_saida smallint,
    nome_terminal varchar(100),
    numero_caixa varchar(30),
    numero_documento varchar(200),
    numero_lote varchar(200),
    origem varchar(100),
    origem_entrada_estoque varchar(100),
    origem_saida_estoque varchar(100),
    peso numeric,
    peso_expedido numeric,
    peso_padrao_real numeric,
    procedencia varchar(100),
    producao smallint,
    quantidade numeric,
    quantidade_gancheira numeric,
    quarteio smallint,
    quarteio_sem_corte_menor smallint,
    reimpressao smallint,
    reprocessamento smallint,
    segunda_via smallint,
    sequencial_produto numeric,
    sexo varchar(100),
    tara_caixa numeric,
    tara_embalagem numeric,
    tara_total numeric,
    tipo_documento varchar(100),
    tipo_embalagem varchar(100),
    tipo_movimento varchar(100),
    usuario_cancelamento varchar(100),
    usuario_conferencia_pallet varchar(100),
    usuario_criacao varchar(100)
);

-- Reasons for printing a second copy of a label.
CREATE TABLE IF NOT EXISTS quelt_pcp.motivo_segunda_via (
    descricao varchar(200),
    id_motivo_segunda_via numeric PRIMARY KEY
);

-- Production orders (raw-material entries) under a production plan: product, lot parameter, origin, slaughter lot and date, status and switches.
CREATE TABLE IF NOT EXISTS quelt_pcp.ordem_producao (
    codigo_empresa numeric,
    codigo_unidade_medida varchar(100),
    data timestamp(0),
    data_abate timestamp(0),
    id_lote_abate numeric,
    id_ordem_producao numeric PRIMARY KEY,
    id_parametro_lote numeric,
    id_procedencia numeric,
    id_processo numeric,
    id_recepcao_item_rastreado numeric,
    id_recepcao_produto numeric,
    id_tabela_pcp numeric,
    ignora_leitura_etiqueta smallint,
    ignora_pesagem_conferencia smallint,
    numero_certificado varchar(200),
    observacao text,
    placa varchar(200),
    quantidade numeric,
    sequencial_produto numeric,
    sif varchar(100),
    situacao varchar(100),
    sobra varchar(100)
);

-- Slaughter lots assigned to a production order.
CREATE TABLE IF NOT EXISTS quelt_pcp.ordem_producao_lote (
    id_lote_abate numeric,
    id_ordem_producao numeric
);

-- Slaughter destinations (origins) allowed for a production order.
CREATE TABLE IF NOT EXISTS quelt_pcp.ordem_producao_procedencia (
    id_destino_abate numeric,
    id_ordem_producao numeric
);

-- Production orders assigned to a terminal.
CREATE TABLE IF NOT EXISTS quelt_pcp.ordem_producao_terminal (
    id_ordem_producao numeric,
    id_parametro_balanca numeric
);

-- Packages of printer graphics files.
CREATE TABLE IF NOT EXISTS quelt_pcp.pacote_grf (
    descricao varchar(200),
    id_pacote_grf numeric PRIMARY KEY
);

-- Pallets; desmontar_automatico marks pallets taken apart automatically.
CREATE TABLE IF NOT EXISTS quelt_pcp.pallet (
    desmontar_automatico smallint,
    id_pallet numeric PRIMARY KEY
);

-- Terminal parameters, one row per workstation name (estacao) and company: scale defaults, barcode readers 1 and 2, pH reader, classification equipment, label printer ports and resolution (`RESOLUCAO_IMPRESSORA_ZEBRA`: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi), spooling, RFID.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_balanca (
    nome_alias varchar(200),
    armazena_buffer smallint,
    ativa_leitor_2 smallint,
    balanca varchar(100),
    bits_dados integer,
    bits_dados_leitor integer,
    bits_dados_leitor_2 integer,
    bits_dados_leitor_ph integer,
    bits_parada numeric,
    bits_parada_leitor numeric,
    bits_parada_leitor_2 numeric,
    bits_parada_leitor_ph numeric,
    bits_segundos integer,
    bits_segundos_leitor integer,
    bits_segundos_leitor_2 integer,
    bits_segundos_leitor_ph integer,
    caracter_estab varchar(100),
    caracter_zerada varchar(100),
    casas_decimais_arredonda_peso integer,
    codigo_empresa numeric,
    controle_fluxo varchar(100),
    controle_fluxo_leitor varchar(100),
    controle_fluxo_leitor_2 varchar(100),
    controle_fluxo_leitor_ph varchar(100),
    descricao_balanca varchar(200),
    env_feedback_leitor_serial_2 smallint,
    enviar_feedback_leitor_serial smallint,
    equip_clas_bits_dados integer,
    equip_clas_bits_parada numeric,
    equip_clas_bits_segundos integer,
    equip_clas_carc_fim_str varchar(100),
    equip_clas_carc_ini_str varchar(100),
    equip_clas_confirmacao_auto smallint,
    equip_clas_controle_fluxo varchar(100),
    equip_clas_inicio_lombo integer,
    equip_clas_inicio_pcm integer,
    equip_clas_inicio_toucinho integer,
    equip_clas_paridade varchar(100),
    equip_clas_porta varchar(100),
    equip_clas_tamanho_lombo integer,
    equip_clas_tamanho_pcm integer,
    equip_clas_tamanho_toucinho integer,
    equip_clas_utiliza smallint,
    estacao varchar(100),
    fim_string integer,
    id_balanca numeric,
    id_parametro_balanca numeric PRIMARY KEY,
    id_parametro_balanca_item numeric,
    inicio_string integer,
    intervalo_peso numeric,
    ip varchar(100),
    ip_porta integer,
    mascara_string_peso varchar(200),
    numero_decimais integer,
    numero_decimais_medicao_ph integer,
    padrao smallint,
    paridade varchar(100),
    paridade_leitor varchar(100),
    paridade_leitor_2 varchar(100),
    paridade_leitor_ph varchar(100),
    porta varchar(100),
    porta_impressora_1 varchar(100),
    porta_impressora_2 varchar(100),
    porta_leitor varchar(100),
    porta_leitor_2 varchar(100),
    porta_leitor_ph varchar(100),
    posicao_inicio_medicao_ph integer,
    posicoes_estab integer,
    posicoes_peso integer,
    quantidade_verificacao_peso numeric,
    resolucao_impressora_zebra integer,
    sleep numeric,
    string_fim_leitor varchar(100),
    string_fim_leitor_2 varchar(100),
    string_fim_leitor_ph varchar(100),
    string_inicio_leitor varchar(100),
    string_inicio_leitor_2 varchar(100),
    string_inicio_leitor_ph varchar(100),
    tamanho_medicao_ph integer,
    tamanho_string integer,
    tamanho_string_leitor_2 integer,
    tamanho_string_leitor_ph integer,
    terminal_dif smallint,
    terminal_sem_porta_serial smallint,
    tipo_leitor varchar(100),
    tipo_leitor_2 varchar(100),
    tipo_leitor_ph varchar(100),
    trocar_prod_balanca_zerada smallint,
    usa_spool_impressao_etiqueta smallint,
    utiliza_estabilizacao_balanca smallint,
    utiliza_estabilizacao_balancao smallint,
    utiliza_leitor_ph smallint,
    utiliza_rfid smallint,
    variacao_verificacao_peso numeric
);

-- Scales of a terminal, one row each, overriding the terminal's scale defaults; padrao marks the default scale.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_balanca_item (
    armazena_buffer smallint,
    bits_dados integer,
    bits_parada numeric,
    bits_segundos integer,
    caracter_estab varchar(100),
    caracter_zerada varchar(100),
    casas_decimais_arredonda_peso integer,
    comando_leitura_balanca integer,
    comunicacao varchar(100),
    controle_fluxo varchar(100),
    detectar_porta_serial smallint,
    fim_string integer,
    forma_envio_peso integer,
    id_balanca numeric,
    id_parametro_balanca numeric,
    id_parametro_balanca_item numeric PRIMARY KEY,
    inicio_string integer,
    intervalo_peso numeric,
    ip varchar(100),
    ip_porta integer,
    mascara_string_peso varchar(200),
    numero_decimais integer,
    padrao smallint,
    paridade varchar(100),
    porta varchar(100),
    posicao_inicio_seq_pesagem integer,
    posicoes_estab integer,
    posicoes_peso integer,
    protocolo_captura_peso integer,
    quantidade_verificacao_peso numeric,
    sleep numeric,
    tamanho_buffer integer,
    tamanho_seq_pesagem integer,
    tamanho_string integer,
    utiliza_estabilizacao_balanca smallint,
    variacao_verificacao_peso numeric
);

-- Barcode layouts of box labels, one per code length: CAMPO_CHAVE is the length of the code.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_codigo_barras (
    campo_chave integer,
    id_parametro_codigo_barras numeric PRIMARY KEY
);

-- Lot parameters (lot numbers with description, origin, operation).
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_lote (
    codigo_empresa numeric,
    descricao varchar(200),
    id_parametro_lote numeric PRIMARY KEY,
    numero_lote varchar(200),
    operacao varchar(100),
    origem varchar(100),
    sobra_producao smallint
);

-- Species allowed for a lot parameter.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_lote_especie (
    id_especie_gado numeric,
    id_parametro_lote numeric
);

-- Users allowed to use a lot parameter.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_lote_usuario (
    id_parametro_lote numeric,
    usuario varchar(100)
);

-- Box-number format per company: the number mask and whether the line's factory code follows the number.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametro_numero_etiqueta (
    codigo_empresa numeric,
    formato_numero_caixa varchar(100),
    imprime_empresa smallint
);

-- Production parameters per company: weight limits, hook-rack piece limit, day start hour, idle time for stop control and behaviour switches.
CREATE TABLE IF NOT EXISTS quelt_pcp.parametros (
    codigo_empresa numeric,
    controla_producao_terminal smallint,
    data_abate_mercado_destino timestamp(0),
    exige_produto_materia_prima_op smallint,
    hora_inicio_dia numeric,
    id_parametros numeric PRIMARY KEY,
    limite_peso_maximo numeric,
    limite_peso_minimo numeric,
    localiza_materia_prima_desossa smallint,
    pecas_maxima_gancheira numeric,
    producao_por_local smallint,
    reclas_produtos_entr_desossa smallint,
    tempo_ocioso_ctrl_paradas numeric,
    tipo_mov_quarteio_entrada numeric,
    utiliza_controle_paradas smallint,
    utiliza_controle_producao smallint,
    utiliza_quebra_frio_desossa smallint
);

-- Origins of raw material.
CREATE TABLE IF NOT EXISTS quelt_pcp.procedencia (
    descricao varchar(200),
    id_procedencia numeric PRIMARY KEY
);

-- Production processes.
CREATE TABLE IF NOT EXISTS quelt_pcp.processo (
    descricao varchar(200),
    id_processo numeric PRIMARY KEY
);

-- Quartering records: a piece cut from one side (banda) of a slaughtered carcass, with weight, tare, piece type and reversal stamps.
CREATE TABLE IF NOT EXISTS quelt_pcp.quarteio (
    banda integer,
    codigo_almoxarifado numeric,
    data_estorno timestamp(0),
    data_movimentacao timestamp(0),
    forma_pesagem varchar(100),
    id_carcaca_pesagem numeric,
    id_endereco_almoxarifado numeric,
    id_linha_producao numeric,
    id_lote_entrada numeric,
    id_quarteio numeric PRIMARY KEY,
    id_registro_abate numeric,
    id_tabela_pcp numeric,
    nome_terminal varchar(100),
    origem varchar(100),
    peso numeric,
    sequencial_produto numeric,
    tara numeric,
    tipo_peca integer,
    usuario_criacao varchar(100),
    usuario_estorno varchar(100)
);

-- Traced items of a product reception: slaughter, production and expiry dates, pH, sanitary maturation.
CREATE TABLE IF NOT EXISTS quelt_pcp.recepcao_item_rastreado (
    data_abate timestamp(0),
    data_producao timestamp(0),
    data_validade timestamp(0),
    documento varchar(200),
    id_recepcao_item_rastreado numeric PRIMARY KEY,
    id_recepcao_produto numeric,
    ignorar_recepcao smallint,
    lote varchar(100),
    maturacao_sanitaria smallint,
    sequencial_produto numeric,
    sif varchar(100),
    tipo varchar(100),
    valor_ph numeric
);

-- Industrial containers with their tare weight (peso).
CREATE TABLE IF NOT EXISTS quelt_pcp.recipiente_industrial (
    codigo varchar(100),
    descricao varchar(200),
    id_recipiente_industrial numeric PRIMARY KEY,
    peso numeric
);

-- Second copies printed: stock unit, reason and workstation.
CREATE TABLE IF NOT EXISTS quelt_pcp.segunda_via (
    estacao varchar(100),
    id_lote_entrada numeric,
    id_motivo_segunda_via numeric
);

-- Production plans (PCP tables): line, family, operation, origin, priority, status (situacao_tabela_pcp), programming and closing dates.
CREATE TABLE IF NOT EXISTS quelt_pcp.tabela_pcp (
    codigo_empresa numeric,
    data_encerramento timestamp(0),
    data_programacao timestamp(0),
    descricao varchar(200),
    id_familia numeric,
    id_linha_producao numeric,
    id_ordem_producao numeric,
    id_tabela_pcp numeric PRIMARY KEY,
    lote_abate_etiqueta smallint,
    operacao varchar(100),
    origem varchar(100),
    prioridade integer,
    situacao varchar(100),
    situacao_tabela_pcp varchar(100)
);

-- RFID tags bound to carcasses or stock units.
CREATE TABLE IF NOT EXISTS quelt_pcp.tag_rfid (
    banda integer,
    codigo_empresa numeric,
    data_operacao timestamp(0),
    id_carcaca_pesagem numeric,
    id_lote_entrada numeric,
    id_registro_abate numeric,
    id_tag_rfid numeric PRIMARY KEY,
    identificacao varchar(200),
    rfid varchar(200),
    usuario varchar(100)
);

-- Users allowed on a production line.
CREATE TABLE IF NOT EXISTS quelt_pcp.usuario_linha_producao (
    id_linha_producao numeric,
    usuario varchar(100)
);

-- Weight classification ranges per species.
CREATE TABLE IF NOT EXISTS quelt_pec.classificacao_pesagem (
    id_classificacao_pesagem numeric PRIMARY KEY,
    descricao varchar(200)
);

-- Slaughter destinations (markets/classifications): code (sigla), pH limits, maturation time, age chronology limits, label layout and traceability model.
CREATE TABLE IF NOT EXISTS quelt_pec.destino_abate (
    classificado_abate smallint,
    data_abate timestamp(0),
    descricao varchar(200),
    exigencia_cronologia smallint,
    id_destino_abate numeric PRIMARY KEY,
    imprime_etiqueta smallint,
    layout_etiqueta text,
    limite_ph numeric,
    limite_ph_maturado numeric,
    mercado_interno smallint,
    mes_maximo_cronologia numeric,
    mes_minino_cronologia numeric,
    minimo_ph numeric,
    minimo_ph_maturado numeric,
    modelo_rastreabilidade varchar(100),
    ph numeric,
    quantidade_tempo numeric,
    sigla varchar(100),
    tempo_maturacao numeric,
    tipo_destino varchar(100)
);

-- Reasons that disqualify a slaughter destination.
CREATE TABLE IF NOT EXISTS quelt_pec.destino_abate_motivo (
    desclassifica smallint,
    id_destino_abate numeric,
    motivo_desclassificacao varchar(200)
);

-- Which destinations may be used as origin for another destination, with allowed classifications.
CREATE TABLE IF NOT EXISTS quelt_pec.destino_abate_procedencia (
    classificacao varchar(100),
    classificacoes_permitidas varchar(200),
    exige_classificacao_chile smallint,
    id_destino_abate numeric,
    id_destino_procedencia numeric,
    permitir smallint
);

-- Day numbers.
CREATE TABLE IF NOT EXISTS quelt_pec.dia (
    numero_dia numeric PRIMARY KEY
);

-- Returns at deboning entry: the stock unit read, the stock unit created for the return, weight and pieces.
CREATE TABLE IF NOT EXISTS quelt_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno numeric PRIMARY KEY,
    id_item_recepcao_produto numeric,
    id_lote_entrada_lido numeric,
    id_lote_entrada_retorno numeric,
    id_ordem_producao numeric,
    peso_retorno numeric,
    qtde_pecas_retorno numeric
);

-- Livestock species.
CREATE TABLE IF NOT EXISTS quelt_pec.especie_gado (
    descricao varchar(200),
    id_especie_gado numeric PRIMARY KEY
);

-- Cold-chamber opening history with maturation flag.
CREATE TABLE IF NOT EXISTS quelt_pec.historico_abertura_camara (
    data_abertura_camara timestamp(0),
    data_fechamento_camara timestamp(0),
    id_camara numeric,
    id_historico_abertura_camara numeric PRIMARY KEY,
    maturacao smallint
);

-- Carcasses measured at a chamber opening: pH and classification result.
CREATE TABLE IF NOT EXISTS quelt_pec.historico_abertura_camara_item (
    id_historico_abertura_camara numeric,
    id_registro_abate numeric,
    resultado_classificacao varchar(100),
    valor_ph numeric
);

-- Anomalies recorded per carcass side with disqualification reason.
CREATE TABLE IF NOT EXISTS quelt_pec.historico_anomalia (
    banda integer,
    id_registro_abate numeric,
    motivo_desclassificacao varchar(200)
);

-- Age ranges in months.
CREATE TABLE IF NOT EXISTS quelt_pec.idade (
    id_idade numeric PRIMARY KEY,
    meses_fim numeric,
    meses_inicio numeric
);

-- Slaughter lots.
CREATE TABLE IF NOT EXISTS quelt_pec.lote_abate (
    id_destino_abate numeric,
    id_lote_abate numeric PRIMARY KEY,
    numero_lote varchar(200),
    sequencia integer
);

-- Livestock parameters per company (habilitado_ue).
CREATE TABLE IF NOT EXISTS quelt_pec.parametros (
    id_parametros numeric PRIMARY KEY,
    codigo_empresa numeric,
    habilitado_ue smallint
);

-- Deboning entry weighings: one row per weighing with order, product, lot, weights, every tare kind, terminal, user and entry form.
CREATE TABLE IF NOT EXISTS quelt_pec.pesagem_desossa (
    banda integer,
    data_movimento timestamp(0),
    etiqueta_rastreabilidade varchar(200),
    forma_entrada varchar(100),
    id_endereco_almoxarifado numeric,
    id_especie_gado numeric,
    id_local_producao numeric,
    id_lote_entrada numeric,
    id_ordem_producao numeric,
    id_parametro_lote numeric,
    id_pesagem_desossa numeric PRIMARY KEY,
    id_qualidade_carcaca numeric,
    id_recipiente_industrial numeric,
    id_registro_abate numeric,
    id_tipificacao_gado numeric,
    nome_terminal varchar(100),
    numero numeric,
    pesagem_gerada_processo_autom smallint,
    peso numeric,
    peso_recipiente numeric,
    qtde_vara numeric,
    quantidade numeric,
    sequencial_produto numeric,
    tara_balancim numeric,
    tara_carretilha numeric,
    tara_carretilha_produto numeric,
    tara_gancheira numeric,
    tara_gancheira_produto numeric,
    tara_media numeric,
    tara_total_vara numeric,
    usuario varchar(100)
);

-- Log of weighing events and supervisor releases.
CREATE TABLE IF NOT EXISTS quelt_pec.pesagem_desossa_log (
    data timestamp(0),
    descricao varchar(200),
    id_ordem_producao numeric,
    id_pesagem_desossa numeric,
    id_pesagem_desossa_log numeric PRIMARY KEY,
    liberacao varchar(100),
    username varchar(100)
);

-- Stock units created automatically as output of a weighing.
CREATE TABLE IF NOT EXISTS quelt_pec.pesagem_desossa_saida_auto (
    id_lote_entrada numeric,
    id_pesagem_desossa numeric,
    id_pesagem_desossa_saida_auto numeric PRIMARY KEY
);

-- Carcass quality grades.
CREATE TABLE IF NOT EXISTS quelt_pec.qualidade_carcaca (
    descricao varchar(200),
    id_qualidade_carcaca numeric PRIMARY KEY
);

-- Slaughter records, one per carcass: lot, species, age, typification, classification results per side, print and second-copy stamps.
CREATE TABLE IF NOT EXISTS quelt_pec.registro_abate (
    a1 numeric,
    a2 numeric,
    a3 numeric,
    b1 numeric,
    b2 numeric,
    b3 numeric,
    data_abate timestamp(0),
    id_carcaca_pesagem numeric,
    id_endereco_almoxarifado numeric,
    id_especie numeric,
    id_idade numeric,
    id_lote_abate numeric,
    id_qualidade numeric,
    id_registro_abate numeric PRIMARY KEY,
    id_tipificacao numeric,
    imprimiu smallint,
    procedencia_final varchar(100),
    procedencia_final_b varchar(100),
    resultado_classificacao varchar(100),
    segunda_via smallint,
    usuario_segunda_via varchar(100)
);

-- Livestock typification grades.
CREATE TABLE IF NOT EXISTS quelt_pec.tipificacao_gado (
    desconto numeric,
    descricao varchar(200),
    id_tipificacao_gado numeric PRIMARY KEY,
    sigla varchar(100)
);

-- Employees by database user name, with the weighing permissions (manual, reader, automatic).
CREATE TABLE IF NOT EXISTS quelt_rh.funcionario (
    permite_impressao_2_via smallint,
    permite_pesagem_desossa_manual smallint,
    permitir_pesagem_desossa_aut smallint,
    pesagem_desossa_leitor smallint,
    pesagem_desossa_manual smallint,
    username varchar(100)
);

-- Product compositions (parent and child products).
CREATE TABLE IF NOT EXISTS quelt_ven.composicao (
    sequencial_produto numeric,
    sequencial_produto_filho numeric
);

-- Traceability compositions (parent and child products).
CREATE TABLE IF NOT EXISTS quelt_ven.composicao_rastreabilidade (
    sequencial_produto numeric,
    sequencial_produto_filho numeric
);

-- Product stock ledger: one row per stock movement with product, warehouse, quantities, weight, operation, origin and the source record ids.
CREATE TABLE IF NOT EXISTS quelt_ven.conta_corrente_produto (
    banda_carcaca varchar(100),
    codigo_almoxarifado numeric,
    codigo_objeto_custo numeric,
    codigo_tipo_movimentacao numeric,
    data_digitacao timestamp(0),
    data_saldo timestamp(0),
    documento varchar(200),
    especie varchar(100),
    historico varchar(4000),
    id_abate_sanitario numeric,
    id_carcaca_pesagem numeric,
    id_endereco_almoxarifado numeric,
    id_item_pedido_lote numeric,
    id_item_recepcao_produto numeric,
    id_lote_entrada numeric,
    id_lote_validade numeric,
    id_pesagem_desossa numeric,
    id_pesagem_produto numeric,
    id_quarteio numeric,
    id_tabela_pcp numeric,
    nome_terminal varchar(100),
    operacao varchar(100),
    origem varchar(100),
    quantidade numeric,
    quantidade2 numeric,
    quebra numeric,
    sequencial_conta_corrente numeric PRIMARY KEY,
    sequencial_lote numeric,
    sequencial_produto numeric,
    usuario varchar(100),
    valor_total numeric,
    valor_unitario numeric
);

-- Packagings with their weight.
CREATE TABLE IF NOT EXISTS quelt_ven.embalagem (
    id_embalagem numeric PRIMARY KEY,
    peso numeric
);

-- Lot items of sales orders.
CREATE TABLE IF NOT EXISTS quelt_ven.item_pedido_lote (
    id_item_pedido_lote numeric PRIMARY KEY,
    sequencial_item_pedido numeric
);

-- Materials of a product reception.
CREATE TABLE IF NOT EXISTS quelt_ven.item_recepcao_material (
    codigo_material numeric,
    id_recepcao_produto numeric
);

-- Items of product receptions (boxes received), with box serial, weights, tares, dates and origin.
CREATE TABLE IF NOT EXISTS quelt_ven.item_recepcao_produto (
    banda integer,
    codigo_almoxarifado numeric,
    data_abate timestamp(0),
    data_producao timestamp(0),
    data_validade timestamp(0),
    etiqueta_fornecedor varchar(200),
    forma_entrada varchar(100),
    id_destino_recepcao_produto numeric,
    id_gancheira numeric,
    id_idioma numeric,
    id_item_recepcao_produto numeric PRIMARY KEY,
    id_ordem_transferencia_item numeric,
    id_pallet numeric,
    id_recepcao_item_rastreado numeric,
    id_recepcao_produto numeric,
    nome_terminal varchar(100),
    numero_caixa varchar(30),
    numero_lote varchar(200),
    numero_nota_entrada varchar(200),
    peso numeric,
    peso_bruto numeric,
    quantidade numeric,
    quantidade_gancheira numeric,
    sequencia_rastreabilidade numeric,
    sequencial_produto numeric,
    sequencial_produto_origem numeric,
    sif varchar(100),
    tara_caixa numeric,
    tara_embalagem numeric,
    tara_total numeric,
    usuario varchar(100)
);

-- Export and label layouts: type, prefix, extension, language, the label body for 203, 300 and 600 dpi and the data query (sql).
CREATE TABLE IF NOT EXISTS quelt_ven.layout_exp (
    ativo smallint,
    descricao varchar(200),
    extensao varchar(200),
    id_idioma numeric,
    id_layout_exp numeric PRIMARY KEY,
    layout_etiqueta text,
    layout_etiqueta_300dpi text,
    layout_etiqueta_600dpi text,
    data_utilizacao timestamp(0),
    novo_layout smallint,
    prefixo varchar(200),
    sql text,
    tipo varchar(100)
);

-- Fields of a layout register: name, type, content, size, format, order, trimming.
CREATE TABLE IF NOT EXISTS quelt_ven.layout_exp_campo (
    conteudo varchar(4000),
    elimina_espaco_vazio varchar(100),
    formato varchar(4000),
    id_layout_exp_campo numeric PRIMARY KEY,
    id_layout_exp_registro numeric,
    nome varchar(200),
    ordem integer,
    tamanho integer,
    tipo varchar(100)
);

-- Printer graphics packages a layout needs.
CREATE TABLE IF NOT EXISTS quelt_ven.layout_exp_grf (
    id_layout_exp numeric,
    id_pacote_grf numeric
);

-- Registers of a layout, in order; fixo marks fixed registers.
CREATE TABLE IF NOT EXISTS quelt_ven.layout_exp_registro (
    fixo smallint,
    id_layout_exp numeric,
    id_layout_exp_registro numeric PRIMARY KEY,
    ordem integer
);

-- Product lines.
CREATE TABLE IF NOT EXISTS quelt_ven.linha (
    origem varchar(100),
    sequencial_linha numeric PRIMARY KEY
);

-- Sales orders with their slaughter destination.
CREATE TABLE IF NOT EXISTS quelt_ven.ordem_venda (
    id_destino_abate numeric,
    id_ordem_venda numeric PRIMARY KEY
);

-- Sales parameters per company (returns warehouse).
CREATE TABLE IF NOT EXISTS quelt_ven.parametros (
    almoxarifado_devolucao numeric,
    codigo_empresa numeric
);

-- Gross weight per product.
CREATE TABLE IF NOT EXISTS quelt_ven.peso_bruto_produto (
    id_peso_bruto_produto numeric PRIMARY KEY,
    descricao varchar(200)
);

-- Products: codes, descriptions, unit, movement form, packaging, all tare kinds, label and traceability switches.
CREATE TABLE IF NOT EXISTS quelt_ven.produto (
    dias_validade numeric,
    imprimir_etiqueta_producao smallint,
    apuracao_quantidade_expedida smallint,
    codigo_almoxarifado numeric,
    codigo_material numeric,
    codigo_produto varchar(100),
    codigo_unidade_medida varchar(100),
    descricao varchar(200),
    descricao_ministerio varchar(200),
    embalagem_coletiva smallint,
    embalagem_individual smallint,
    forma_movimentacao varchar(100),
    id_embalagem numeric,
    id_ficha_tecnica numeric,
    id_grupo numeric,
    movimentacao_producao smallint,
    peso_bruto numeric,
    quantidade_embalagem numeric,
    registro_rotulo varchar(200),
    romaneio_composicao smallint,
    sequencial_linha numeric,
    sequencial_produto numeric PRIMARY KEY,
    sexo varchar(100),
    tara_balancim numeric,
    tara_carretilha numeric,
    tara_gancheira numeric,
    tara_vara numeric,
    tipo_classificacao varchar(100),
    tipo_peca integer,
    utiliza_gancheira smallint,
    utiliza_recipiente_industrial smallint
);

-- Product receptions: company, date, destination, type, sanitary certificate.
CREATE TABLE IF NOT EXISTS quelt_ven.recepcao_produto (
    certificado_sanitario varchar(200),
    codigo_empresa numeric,
    data_recepcao timestamp(0),
    id_destino_abate numeric,
    id_recepcao_produto numeric PRIMARY KEY,
    tipo_certificado varchar(100),
    tipo_recepcao varchar(100)
);


-- Hook racks, pallets and stock units are blocked and released over time;
-- the view quelt_pcp.v_hist_bloqueio_lote_entrada reads this history.
CREATE TABLE IF NOT EXISTS quelt_pcp.hist_bloqueio_lote_entrada (
    id_hist_bloqueio_lote_entrada numeric PRIMARY KEY,
    id_lote_entrada numeric,
    codigo_motivo_bloqueio numeric,
    descricao_motivo_bloqueio varchar(200),
    codigo_setor numeric,
    descricao_setor_industria varchar(200),
    mensagem_erro varchar(200),
    mensagem_erro_pallet varchar(200)
);

-- Operator wording of error texts, read by pkg_erro.mensagem_erro: the
-- first row whose padrao occurs in the raw text gives the message.
CREATE TABLE IF NOT EXISTS quelt.mensagem_erro (
    id_mensagem_erro numeric PRIMARY KEY,
    padrao varchar(400) NOT NULL,
    mensagem varchar(4000) NOT NULL
);
