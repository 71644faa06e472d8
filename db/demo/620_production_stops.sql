-- Production stops for the demo: company 1 records every interruption of
-- production (stop control on, 5 idle minutes start a stop), with the
-- categories and reasons a deboning room uses. Re-runnable.

UPDATE quelt_pcp.parametros SET utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = 5
 WHERE codigo_empresa = 1;

INSERT INTO quelt_pcp.categoria_parada (id_categoria_parada, descricao)
VALUES (1, 'Manutenção'), (2, 'Abastecimento'), (3, 'Qualidade'), (4, 'Pessoal'), (5, 'Limpeza e higienização'),
       (6, 'Programação da produção')
ON CONFLICT (id_categoria_parada) DO UPDATE SET descricao = EXCLUDED.descricao;

INSERT INTO quelt_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao)
VALUES (101, 1, 'Quebra da serra de fita'), (102, 1, 'Esteira parada'), (103, 1, 'Falta de energia elétrica'),
       (104, 1, 'Balança com defeito'), (105, 1, 'Impressora de etiquetas sem comunicação'),
       (106, 1, 'Manutenção preventiva'), (107, 1, 'Ar comprimido sem pressão'),
       (201, 2, 'Falta de matéria-prima'), (202, 2, 'Falta de embalagem'), (203, 2, 'Falta de etiquetas'),
       (204, 2, 'Câmara de resfriamento cheia'),
       (301, 3, 'Inspeção do SIF'), (302, 3, 'Temperatura da carcaça fora do padrão'),
       (303, 3, 'Contaminação na linha'),
       (401, 4, 'Refeição'), (402, 4, 'Troca de turno'), (403, 4, 'Ginástica laboral'), (404, 4, 'Treinamento'),
       (501, 5, 'Higienização programada'), (502, 5, 'Limpeza após contaminação'),
       (601, 6, 'Troca de ordem de produção'), (602, 6, 'Aguardando definição do PCP')
ON CONFLICT (id_categoria_parada_motivo) DO UPDATE
   SET id_categoria_parada = EXCLUDED.id_categoria_parada, descricao = EXCLUDED.descricao;
